/*
 * Builds the level road dialog and the level-up popup, and the card templates for the popup and
 * the road's panels. A template is a function run on a fresh root object: it creates the parts,
 * stores them in the component's fields and builds the clips that its triggers play. The dialog
 * gets its bars and panels as such templates. The popup is built once, hidden, and its clips call
 * back into its controller.
 */
#include "progression/levels/levels_layout.h"

#include "core/state/shared_info.h"
#include "engine/ui/scroll_view.h"
#include "menu/home/base_layout.h"
#include "msg/pass.h"
#include "progression/levels/level_road.h"
#include "progression/levels/level_up.h"
#include "progression/road_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kLevelWidth = 400;
constexpr float kRoadY = 46;

// The component and the animator sit on root, while the clips show only the face below it. Hiding
// the face therefore leaves the animator able to take its trigger. buildingPicture may be null
// just for the Tank type, since Initial calls it for the other two.
Template CardLayout(DialogXPLevelCardType type, Tone tone, Sprite (*buildingPicture)(int) = nullptr) {
    return [=](Object& root) {
        auto& card = root.Add<DialogXPLevelsCard>();
        card.type = type;
        card.buildingPicture = buildingPicture;
        const auto parts = kit::Card(root, tone, {0, 0, 118, 162});
        parts.badge.root.Hidden();
        parts.picture.object().Sized(98, 98);
        card.imgCard = parts.frame;
        card.imgIcon = parts.picture;
        if (!IsRightToLeft()) {  // a building's English name would shrink too far on one line
            parts.caption.size = 17;
            parts.caption.wrap = true;
            parts.caption.lineSpacing = 0.7f;
            parts.caption.object().Sized(106, 52);
        }
        card.txtName = parts.caption;
        card.txtLevel = kit::Badge(parts.root, Tone::Dark, {0, 0, 96, 30, Anchor::Top}).text;

        Object& face = parts.root;
        // Both triggers use this clip, so the face appears with or without the pop; the sound
        // belongs to ShowAnimation alone.
        const Clip shown = Clip().Active(face, {{0, true}});
        card.animator = root.Add<Animator>();
        card.animator->State("Hidden")
            .Triggered("ShowNormal", shown)
            .Triggered("ShowAnimation", kit::Pop(face, 0, 0.35f).With(kit::Shake(face)).With(shown).Event(0, card, [] {
                OverlapUiSound("itemShow");
            }));
        face.Hidden();
    };
}

UnlockCards Cards() {
    // The order must match the fields of UnlockCards: tank, metal collector, iron foundry.
    return {CardLayout(DialogXPLevelCardType::Tank, Tone::Confirm),
            CardLayout(DialogXPLevelCardType::MetalCollector, Tone::Primary, CollectorPicture),
            CardLayout(DialogXPLevelCardType::IronFoundry, Tone::Gold, MillPicture)};
}

void BuildSegment(Object& root) {
    auto& segment = root.Pivoted(Anchor::Left).Sized(kLevelWidth, 38).Add<XPLevelBar>();
    const auto track = kit::Bar(root, Tone::Primary, {0, 0, kLevelWidth, 38});
    track.root.Stretched();
    segment.bar = track.fill;
    // The light copies the fill's sprite and detail scale and starts at the same amount, 0. It
    // covers just the filled part as long as both amounts change together. Its alpha runs 0, 0.35,
    // 0 over two seconds and loops.
    segment.imgLight = track.fill.object().AddChild("light").Stretched().Add<Image>(track.fill.sprite);
    segment.imgLight->detailScale = track.fill.detailScale;
    segment.imgLight->blend = Blend::Additive;
    segment.bar->fillAmount = segment.imgLight->fillAmount = 0;
    kit::Animate(root, Clip(2).Alpha(*segment.imgLight, {{0, 0}, {1, 0.35f}, {2, 0}}).Loop());
    segment.txtLevelMax = track.text;
    track.text.color = palette::Steel;
    track.text.object().Anchored(Anchor::Right).At(-92, 0).Sized(96, 44);

    // Both stars share one place: the grey one shows first, and the lit one waits hidden.
    const kit::Place star{0, 4, 100, 100, Anchor::Left};
    Image& unlit = kit::Picture(root, "menu/level_star", star);
    unlit.grey = true;
    segment.objDisabledXPIcon = unlit.object();
    segment.objEnabledXPIcon = kit::Picture(root, "menu/level_star", star).object().Hidden();
    segment.txtXPLevel = kit::Title(root, {0, 2, 52, 48, Anchor::Left}, {}, 30);
}

void BuildPanel(Object& root) {
    root.Add<XPLevelPanel>().cards = Cards();
    kit::Panel(root, "kit/well", {0, 4, kLevelWidth - 16, 206});
}

// The player's own tank drives along the road, with the XP of this level hanging under it.
void AddPointer(Object& parent, DialogXPLevels& dialog) {
    Object& pointer = kit::Box(parent, "pointer");
    dialog.xpPointerRectTransform = pointer;
    // The selected tank is read once, while the dialog is built.
    Object& tank =
        kit::Picture(pointer, TankPicture(SharedInfo::profileData.SelectedTankId), {0, 116, 186, 130}).object();
    kit::Animate(tank, kit::Bob(tank, {0, 2}, 0.3f));
    Object& tag = kit::Bubble(pointer, {0, -48, 136, 52}, {0, 60});
    dialog.txtXP = kit::Amount(tag, "icons/xp", {0, 1, 116, 36}).text;
}

}  // namespace

void BuildDialogXPLevels(Object& root) {
    const auto window = kit::Window(root, {1220, 660}, {.title = msg::LevelRoadTitle, .footer = false, .dark = true});
    auto& dialog = AddDialog<DialogXPLevels>(root, window);
    dialog.xpLevelBarPrefab = BuildSegment;
    dialog.xpLevelPanelPrefab = BuildPanel;

    // One level's width starts in the middle of the view, and that is where the player's place comes to stand.
    const kit::Place view{0, 0, 1160, 540};
    kit::Panel(window.body, "progression/countryside", view);
    dialog.scrollRect = AddRoad(window.body, view, view.width / 2, view.width / 2 - kLevelWidth);
    Object& content = *dialog.scrollRect->content;
    dialog.levelPanelLocation = kit::Box(content, "unlocks", {0, -164, 0, 0, Anchor::Left});
    // Sharing kRoadY with the bars below keeps the traveller on their line.
    AddPointer(kit::Box(content, "traveller", {0, kRoadY, 0, 0, Anchor::Left}), dialog);
    dialog.barLocation = kit::Box(content, "levels", {0, kRoadY, 0, 0, Anchor::Left});
    kit::Badge(window.body, Tone::Dark, {0, 244, 760, 40}, msg::LevelRoadHint);
}

XPLevelupController& AddLevelUpPopup(Object& parent) {
    Object& root = kit::Screen(parent, "LevelUp", layer::Reveal).Sorted(layer::Reveal, 1).Hidden();
    auto& popup = root.Add<XPLevelupController>();
    popup.cards = Cards();
    Object& veil = kit::Veil(root, 0.88f).object();
    veil.name = "btnBackground";
    popup.btnBackground = veil.Add<Button>();

    Object& rays = kit::Box(root, "rays", {0, 96});
    kit::Rays(rays, {0, 0, 760, 760});
    kit::Glow(rays, {0, 0, 460, 460}, palette::Sky);
    Object& star = kit::Picture(root, "progression/level_emblem", {0, 96}).object();
    // The two numbers lie exactly on top of each other, and the show clip swaps them at kBurst.
    popup.txtOldLevel = kit::Title(star, {0, -4, 116, 110}, {}, 76);
    popup.txtNewLevel = kit::Title(star, {0, -4, 116, 110}, {}, 76);
    Object& ribbon = *kit::Ribbon(root, Tone::Gold, {0, 282, 560, 104}, msg::LevelUp).object().parent();
    popup.cardsPanel = kit::Box(root, "cards", {0, -166}).Scaled(1.3f);
    Object& hint = kit::Title(root, {0, -326, 600, 40}, msg::LevelUpGoOn, 24).object();
    Object& confetti = AddConfettiBurst(root, {0, 96}, 120, 1300).Hidden();

    // The star swells with the old number, and bursts into the new one.
    constexpr float kBurst = 0.8f, kCards = 1.2f, kSettled = 1.8f;
    // Times are seconds from the trigger. At 0.8 the star peaks at 1.35 times its size, the
    // numbers swap, and the rays, ribbon and confetti appear. Cards start to turn at 1.2: with the
    // default interval of 0.25, three of them turn at about 1.2, 1.45 and 1.7, before taps are let
    // in at 1.8. Without the _CloseEnable event a tap could not dismiss the popup.
    Clip show =
        kit::FadeIn(root)
            .Scale(star, {{0, 0}, {0.3f, 0.8f, Ease::OutBack}, {0.7f, 0.7f}, {kBurst, 1.35f}, {1.2f, 1, Ease::OutBack}})
            .With(kit::Shake(star), 0.35f)
            .Active(popup.txtOldLevel->object(), {{0, true}, {kBurst, false}})
            .Active(popup.txtNewLevel->object(), {{0, false}, {kBurst, true}})
            .Active(confetti, {{0, false}, {kBurst, true}})
            .With(kit::Pop(rays, 0, 0.4f), kBurst)
            .With(kit::Pop(ribbon, 0, 0.35f), kBurst)
            .With(kit::FadeIn(hint), kSettled)
            .Event(kCards, popup, &XPLevelupController::_ShowCards)
            .Event(kSettled, popup, &XPLevelupController::_CloseEnable);
    // In the Hide clip, _Close comes at 0.2, just as the 0.2 second fade ends. Keep the two times
    // equal, since an earlier _Close would switch the object off in mid-fade.
    popup.animator = root.Add<Animator>();
    popup.animator->State("Waiting")
        .Triggered("Show", show)
        .Triggered("Hide", kit::FadeOut(root, 0.2f).Event(0.2f, popup, &XPLevelupController::_Close));
    return popup;
}
