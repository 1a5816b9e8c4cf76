/*
 * Builds the object trees of the offer dialogs and stores their controls in the dialogs' fields,
 * which the dialog code uses without looking anything up. Helpers make the parts that several
 * dialogs share: the niche, the chest sale and the buy button's place. Texts that depend on the
 * offer are left empty here, and panels that suit only some offers start hidden until the dialog
 * shows them.
 */
#include "shop/orders/offer_dialogs_layout.h"

#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "shop/chests/chest_dialogs_layout.h"
#include "shop/orders/dialog_ammo_chain.h"
#include "shop/orders/dialog_shop_chests.h"
#include "shop/orders/dialog_shop_stuff.h"
#include "shop/orders/dialog_video_pack.h"
#include "shop/tiles/offer_card.h"
#include "shop/tiles/tiles_layout.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

using kit::Mirrored;

// One size for the buy buttons, used for the ammo chain's skip button as well.
constexpr kit::Place kBuyButton{0, 0, 240, 72};

// The lit niche in which the goods stand.
Object& AddNiche(Object& body, float x, float height) {
    // Callers put the goods into the returned niche, so these come after the rays and the glow
    // among its children.
    Object& niche = kit::Panel(body, "kit/night", {Mirrored(x), 0, 270, height}).object();
    kit::Rays(niche, {0, 0, 250, 250}, palette::Yellow.WithAlpha(0.6f));
    kit::Glow(niche, {0, 0, 240, 230}, palette::Yellow.WithAlpha(0.5f));
    return niche;
}

void AddBoostPanel(DialogShopStuff& dialog, Object& body) {
    // Takes the same place as the count panel in BuildDialogShopStuff. That works because an offer
    // is described by an amount or by a boost, never both.
    Object& panel = kit::Panel(body, "kit/inset", Mirrored({-140, -68, 390, 120})).object().Hidden();
    dialog.panelBoost = panel;
    dialog.txtBoostTime = kit::Amount(panel, "icons/clock", {0, 28, 360, 42}).text;
    dialog.txtBoostBaseValue = kit::Amount(panel, "icons/metal", {-90, -26, 140, 46}).text;
    kit::Title(panel, {0, -26, 40, 46}, "+", 34).color = palette::Lime;
    dialog.txtBoostPlusValue = kit::Amount(panel, "icons/metal", {90, -26, 140, 46}).text;
    dialog.txtBoostPlusValue->color = palette::Lime;
}

// Gives the dialog its chest and its buy button, and returns the button's parts.
template <class Kind>
kit::PriceButtonParts AddChestSale(Object& root, bool withTankCards) {
    const auto window = kit::Window(root, kChestSummaryWindow);
    auto& dialog = AddDialog<Kind>(root, window);
    // `Kind` must have `summary`, `txtArena`, `OkButton` and `txtPrice`, of its own or from a base
    // class.
    dialog.summary = AddChestSummary(dialog, withTankCards);
    dialog.txtArena = AddArenaBadge(root);
    const auto buy = kit::PriceButton(window.footer, "btnBuy", Tone::Confirm, "icons/gem", kBuyButton);
    dialog.OkButton = buy.button;
    dialog.txtPrice = buy.amount;
    return buy;
}

// Three numbered beads, of which the current offer's is lit.
Animator& AddChainBeads(Object& parent, kit::Place place) {
    constexpr float kSpacing = 70;
    Object& chain = kit::Panel(parent, "kit/well", place).object();
    auto& animator = chain.Add<Animator>();
    Object& light = kit::Glow(chain, {0, 0, 96, 96}, palette::Yellow).object();
    std::vector<Ref<Object>> beads;
    for (int i = 0; i < 3; ++i) {
        // Before mirroring, beads 1, 2 and 3 stand at x = 70, 0 and -70.
        const float x = Mirrored(kSpacing * static_cast<float>(1 - i));
        beads.emplace_back(kit::Badge(chain, Tone::Gold, {x, 0, 44, 44}, std::to_string(i + 1)).root);
    }
    animator.State("Waiting");
    for (int lit = 0; lit < 3; ++lit) {
        // The clips read the beads' positions, so the beads have to exist by now. The light moves
        // at time 0, while the scales ease over 0.2 seconds: the lit bead to 1.1, the others to
        // 0.65.
        Clip clip = Clip(0.2f).Position(light, {{0, beads[lit]->anchoredPosition}});
        for (int i = 0; i < 3; ++i) clip.Scale(*beads[i], {{0.2f, i == lit ? 1.1f : 0.65f, Ease::OutQuad}});
        // The names must match the triggers that DialogHalfPriceAmmo::SetData builds from its
        // index: index 0 asks for "Ready1".
        animator.Triggered("Ready" + std::to_string(lit + 1), clip);
    }
    return animator;
}

}  // namespace

void BuildDialogShopStuff(Object& root) {
    // No title is given, because Describe sets the caption from the offer.
    const auto window = kit::Window(root, {760, 490});
    auto& dialog = AddDialog<DialogShopStuff>(root, window);
    dialog.card = AddOfferCard(AddNiche(window.body, 205, 264), {0, 0, 230, 190});
    dialog.Text = kit::Paragraph(window.body, Mirrored({-140, 66, 390, 128}), {}, 23);

    Object& amount = kit::Panel(window.body, "kit/inset", Mirrored({-140, -68, 390, 120})).object().Hidden();
    dialog.panelCount = amount;
    dialog.txtCountComment = kit::Note(amount, {0, 32, 360, 36});
    dialog.txtCount = kit::Title(amount, {0, -18, 360, 62}, {}, 46);
    AddBoostPanel(dialog, window.body);

    const auto buy = kit::PriceButton(window.footer, "btnBuy", Tone::Confirm, "icons/gem", kBuyButton);
    dialog.OkButton = buy.button;
    dialog.txtPrice = buy.amount;
    // Kept as an object of its own so that the dialog can hide the icon for a free offer and after
    // a claim.
    dialog.gemIcon = buy.icon.object();
}

void BuildDialogShopStuffChest(Object& root) {
    const auto buy = AddChestSale<DialogShopStuffChest>(root, true);
    // The icon is the one part that AddChestSale doesn't store; the dialog hides it when the chest
    // is free.
    root.Require<DialogShopStuffChest>().objGem = buy.icon.object();
}

void BuildDialogShopChestPreview(Object& root) {
    AddChestSale<DialogShopChestPreview>(root, true);
}

void BuildDialogBuyHalfPriceChest(Object& root) {
    const auto buy = AddChestSale<DialogBuyHalfPriceChest>(root, false);
    auto& dialog = root.Require<DialogBuyHalfPriceChest>();
    // The amount's parent is taken, not the label, so that the whole price group can be hidden
    // once the chest is bought.
    dialog.ForBuy = buy.amount.object().parent();
    // Shares the button's face with the price; Launch shows one of the two, depending on `buyed`.
    dialog.txtBuyed = kit::Title(kit::FaceOf(buy.button), {0, 4, 210, 50}, msg::Claimed).object();
}

void BuildDialogHalfPriceAmmo(Object& root) {
    constexpr kit::Place kCard{0, 22, 230, 230};
    const auto window = kit::Window(root, {820, 560}, {.title = msg::AmmoChainTitle, .tone = Tone::Special});
    auto& dialog = AddDialog<DialogHalfPriceAmmo>(root, window);
    Object& niche = AddNiche(window.body, 232, 334);
    // The fan's origin lies on the card's edge, at 22 - 230 / 2 = -93. The box is made before the
    // card, so the copies come earlier in the niche than the top card.
    dialog.transformCardLocation = kit::Box(niche, "fan", {0, kCard.y - kCard.height / 2});
    dialog.card = AddOfferCard(niche, kCard);
    // The size is captured by value because the template runs later, in Createcards, when this
    // function's locals are gone.
    dialog.fanCard = [size = dialog.card->imgCardBack->object().Size()](Object& card) {
        // The pivot is 0.9 of the width, which is 0.4 past the middle, and the copy is moved by
        // the same 0.4. Unturned it therefore stays centred, and turning swings it about that low
        // corner.
        card.Pivoted({0.9f, 0}).At(size.x * 0.4f, 0).Sized(size).Add<Image>();
    };
    // A child of the card, so it narrows along with it when Flip scales the card.
    dialog.elementImage = kit::Picture(dialog.card->object(), {}, {-78, 104, 54, 54});
    dialog.upgradeBar = AddUpgradeBar(niche, {6, -130, 200, 32});

    // The name, the comment, the damage and the beads share this x, mirrored once here.
    const float column = Mirrored(-140);
    dialog.txtBulletName = kit::Title(window.body, {column, 138, 440, 50}, {}, 34);
    dialog.txtComments = kit::Paragraph(window.body, {column, 34, 440, 146});
    dialog.txtDamage = kit::Counter(window.body, "icons/damage", {column, -72, 180, 48}).text;
    dialog.barAnimator = AddChainBeads(window.body, {column, -138, 160, 16});

    const auto buy = kit::PriceButton(window.footer, "btnBuy", Tone::Confirm, "icons/gem", kBuyButton);
    dialog.OkButton = buy.button;
    dialog.txtPrice = buy.amount;
    // The image itself is kept, since SetData changes its sprite with each offer's currency.
    dialog.priceIcon = buy.icon;
    dialog.btnSkip =
        kit::SignedButton(window.footer, "btnSkip", Tone::Primary, "icons/refresh", msg::NextOffer, kBuyButton);
}

void BuildDialogVideoAmmo(Object& root) {
    const auto window = kit::Window(root, {760, 490}, {.title = msg::VideoPack, .tone = Tone::Special});
    auto& dialog = AddDialog<DialogVideoAmmo>(root, window);
    Object& niche = AddNiche(window.body, 205, 264);
    Object& pack = kit::Picture(niche, "goods/video_pack", {0, 0, 230, 190}).object();
    kit::Animate(pack, kit::Bob(pack));
    kit::Paragraph(window.body, Mirrored({-140, 50, 390, 150}), msg::VideoPackOffer, 25);
    dialog.btnInfo = kit::SignedButton(window.body, "btnInfo", Tone::Primary, "icons/info", msg::WhatIsInside,
                                       Mirrored({-140, -80, 290, 64}));
    // The 23 here is the counterpart of the -23 in ShowInfo's `kBoxOffset`; change them together.
    dialog.btnInfoPosition = kit::Box(dialog.btnInfo->object(), "mark", {23, 0});
    dialog.btnOk =
        kit::SignedButton(window.footer, "btnWatch", Tone::Confirm, "icons/video", msg::WatchVideo, {0, 0, 300, 72});
}

void BuildDialogBoxShopVideoPack(Object& root) {
    kit::HangingBox(root, {560, 190}, 34);
    // The plain base class is enough, as this box has no fields to fill.
    root.Add<Dialog>();
    kit::Note(root, {0, 64, 520, 36}, msg::VideoPackHolds);
    Object& row = kit::Row(root, {0, -22, 530, 120}, 10);
    // Four cells of 122 take up 488 of the row's 530, so a fifth would not fit without a smaller
    // cell or a wider row.
    const std::pair<const char*, MessageId> prizes[] = {{"icons/metal", msg::Metal},
                                                        {"icons/gem", msg::Gems},
                                                        {"icons/cards", msg::Ammo},
                                                        {"icons/tank_card", msg::TankCard}};
    for (const auto& [icon, name] : prizes) {
        Object& cell = kit::Panel(row, "kit/inset", {0, 0, 122, 116}).object();
        kit::Picture(cell, icon, {0, 16, 64, 64});
        kit::Note(cell, {0, -36, 110, 30}, name, 19);
    }
}
