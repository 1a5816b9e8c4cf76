/*
 * Assembles the three reveal overlays from shared pieces: a dark root, drifting motes with a hint,
 * and the fades. Each `Add...` function hangs its displayer on the root, fills in the anchors and
 * templates that the displayer works with, and returns it. The templates are stored functions, so
 * no chest, card or bundle item is built until one is called with an object. The bundle overlay
 * refers to the chest overlay, which therefore has to be added first.
 */
#include "shop/reveals/reveal_layout.h"

#include "engine/particles/particle_system.h"
#include "msg/chests.h"
#include "msg/common.h"
#include "shop/reveals/bundle_displayer.h"
#include "shop/reveals/bundle_item.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/chest_model_layout.h"
#include "shop/reveals/reward_card_layout.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kFadeSeconds = 0.15f;

// A dark screen that takes every tap.
Object& AddOverlay(Object& scene, std::string name) {
    Object& root = kit::Screen(scene, std::move(name), layer::Reveal).Hidden();
    // No callback is bound here; the handler is there so that the root receives pointer input at
    // all.
    root.Add<PointerHandler>();
    kit::Veil(root, 0.94f);
    return root;
}

// At 9 sparks a second, each living 3 seconds on average, about 27 drift over the canvas at once.
// Their alpha starts and ends at zero, so none pops in or out.
void AddMotesAndHint(Object& root) {
    root.AddChild("motes").Add<ParticleSystem>(ParticleSettings{.sprite = "fx/spark",
                                                                .rate = 9,
                                                                .loop = true,
                                                                .lifetime = {2, 4},
                                                                .speed = {15, 50},
                                                                .size = {10, 26},
                                                                .shape = EmitterShape::Box,
                                                                .extent = kCanvasSize,
                                                                .spread = 40,
                                                                .startColors = {palette::Yellow, palette::Sky},
                                                                .alphaOverLife = {0, 0.7f, 0},
                                                                .space = ParticleSpace::Local});
    Label& hint = kit::Title(root, {0, 26, 500, 40, Anchor::Bottom}, msg::TapToContinue, 22);
    // The first and last keys are equal, so the loop has no visible seam.
    kit::Animate(hint.object(), Clip(1.6f).Alpha(hint, {{0, 0.35f}, {0.8f, 1}, {1.6f, 0.35f}}).Loop());
}

// The chest and the card overlays share these states, under the same names. The fade-out switches
// the root off at its very end; the callback holds the root by reference, which works because the
// animator is a component of that same root.
Animator& AddFades(Object& root) {
    auto& animator = root.Add<Animator>();
    animator.State("ShopChestDisplayer", kit::FadeIn(root, kFadeSeconds))
        .State("ShopChestDisplayerFadeOut",
               kit::FadeOut(root, kFadeSeconds).Event(kFadeSeconds, root, [&root] { root.SetActive(false); }));
    return animator;
}

// Everything that pops, bobs or shrinks sits under `body`, while the burst hangs on the root and
// so keeps its full size when the body scales down.
void BuildBundleItem(Object& root, const Sprite& picture, Color light, const char* sound) {
    root.name = "BundleItem";
    auto& item = root.Add<BundleItem>();
    Object& body = root.AddChild("body");
    kit::Rays(body, {0, 0, 720, 720}, light.WithAlpha(0.6f));
    kit::Glow(body, {0, 0, 520, 480}, light);
    item.TankRandomObject = kit::Picture(body, picture, {0, 0, 340, 300}).object();
    item.TankLocation = body.AddChild("tank").At(0, -70).Scaled(2.4f);
    item.textMesh = kit::Title(body, {0, -190, 500, 96}, {}, 68);
    // `AddBurst` returns it hidden and none of the clips below activates it; that is left to the
    // holder of `particle`.
    item.particle = AddBurst(root, light, true);

    const auto cheer = [sound] { OverlapUiSound(sound); };
    item.animator = root.Add<Animator>();
    // The two click clips end differently: `BundleItemClick` swells and then shrinks the body to
    // nothing, while `BundleItemClick2` dips to 0.3 and springs back to full size. Only
    // `BundleItemShow` leads on to another state by itself.
    item.animator->State("BundleItemShow", kit::Pop(body, 0, 0.4f).Event(0, item, [] { OverlapUiSound("whoosh"); }))
        .State("BundleItemIdle", kit::Bob(body, {0, 10}))
        .State("BundleItemClick",
               Clip(1)
                   .Scale(body, {{0, 1}, {0.12f, 1.3f, Ease::OutQuad}, {0.7f, 1.15f}, {1, 0, Ease::InBack}})
                   .Event(0, item, cheer))
        .State("BundleItemClick2", Clip(0.6f)
                                       .Scale(body, {{0, 1}, {0.2f, 0.3f, Ease::InBack}, {0.6f, 1, Ease::OutBack}})
                                       .Event(0.15f, item, cheer))
        .State("BundleItemHide", kit::Shrink(body, 0.4f))
        .Then("BundleItemShow", "BundleItemIdle");
}

Template BundleItemOf(const Sprite& picture, Color light, const char* sound) {
    // Captures by value because the template runs long after this call: `picture` is often a
    // temporary made from a string. For `sound` only the pointer is copied, so it has to be a
    // literal.
    return [=](Object& root) { BuildBundleItem(root, picture, light, sound); };
}

}  // namespace

ShopChestDisplayer& AddChestDisplayer(Object& scene) {
    Object& root = AddOverlay(scene, "ChestDisplayer");
    auto& displayer = root.Add<ShopChestDisplayer>();
    displayer.backgroundSPRndr = kit::Backdrop(root);
    // The backdrop starts switched off, so unless it is enabled only the veil lies behind the
    // chest.
    displayer.backgroundSPRndr->SetEnabled(false);
    displayer.ChestLocation = root.AddChild("ChestLocation").At(0, 110);
    displayer.TotalChestLocation = root.AddChild("TotalChestLocation").At(0, 60);
    // `Ribbon` hands back its label; the parent is taken so that the pop and any hiding apply to
    // the whole ribbon and not just to its text.
    Object& title = *kit::Ribbon(root, Tone::Gold, {0, 322, 460, 84}, msg::YouGot).object().parent();
    kit::Animate(title, kit::Pop(title));
    displayer.totalsTitle = title;
    AddMotesAndHint(root);
    displayer.animator = AddFades(root);

    displayer.itemCards = RewardCards(RewardCardUse::FromChest);
    displayer.totalCells = RewardCards(RewardCardUse::Total);
    // Walks the enum by number, both ends included, so the chest types have to stay contiguous. A
    // type outside this range gets no entry in `Chests`.
    for (int kind = static_cast<int>(ChestType::AmmoPack); kind <= static_cast<int>(ChestType::PassChest4); ++kind) {
        // `kind` is copied into each template; a reference would be left dangling once the loop is
        // over.
        displayer.Chests[kind] = [kind](Object& model) { BuildChestModel(model, static_cast<ChestType>(kind)); };
    }
    return displayer;
}

CardDisplayer& AddCardDisplayer(Object& scene) {
    Object& root = AddOverlay(scene, "CardDisplayer");
    auto& displayer = root.Add<CardDisplayer>();
    displayer.CardLocation = root.AddChild("CardLocation").At(0, 40).Scaled(1.1f);
    AddMotesAndHint(root);
    displayer.animator = AddFades(root);
    // `Alone` is the only use whose cards carry the level, the bar or the running total that
    // `ShowOnlyCard` fills in.
    displayer.cards = RewardCards(RewardCardUse::Alone);
    return displayer;
}

ShopBundleDisplayer& AddBundleDisplayer(Object& scene, ShopChestDisplayer& chestDisplayer) {
    Object& root = AddOverlay(scene, "BundleDisplayer");
    auto& displayer = root.Add<ShopBundleDisplayer>();
    displayer.chestDisplayer = chestDisplayer;
    displayer.ItemLocataion = root.AddChild("ItemLocation").At(0, -50);
    // An empty box pinned to the top edge: the title and the bundle name both hang on it, so a
    // single slide brings them in together.
    Object& top = kit::Box(root, "top", {0, 0, 0, 0, Anchor::Top});
    displayer.txtTitle = kit::Ribbon(top, Tone::Special, {0, -60, 520, 88}, msg::ArenaBundleTitle);
    displayer.txtBundleName = kit::Title(top, {0, -156, 700, 104}, msg::SpecialBundleName, 30);
    AddMotesAndHint(root);
    // This overlay does without `AddFades`: it fades in through its own clip while the titles
    // slide down from 240 above.
    kit::Animate(root, kit::FadeIn(root, kFadeSeconds).With(kit::SlideIn(top, {0, 240}, 0.5f)));

    displayer.MetalPref = BundleItemOf("goods/metal_3", palette::Mist, "Ready_Claimed(Common)");
    displayer.gemPref = BundleItemOf("goods/gems_4", palette::Lilac, "Ready_Claimed(Rare)");
    displayer.TankPref = BundleItemOf("goods/mystery", palette::Coral, "Ready_Claimed(Tank)");
    // The order of this list sets the indices in `chestPrefabs`: 0 for manoeuvre, 1 for logistics,
    // 2 for royal.
    for (const ChestType chest : {ChestType::ManoeuvrePack, ChestType::LogisticsPack, ChestType::RoyalPack}) {
        displayer.chestPrefabs.push_back(BundleItemOf(ChestPicture(chest), palette::Yellow, "Ready_Claimed(Epic)"));
    }
    return displayer;
}
