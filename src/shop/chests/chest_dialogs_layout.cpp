/*
 * Builds the widgets of the chest dialogs in code and stores the ones that change later in fields
 * of the dialog component. The slot dialog and the shop preview share AddChestSummary and one
 * window size, so the showcase, the totals and the row of card shares keep the same places in
 * both. The window or box is made first, then the dialog component, and the rest is hung under
 * them. The helpers in the anonymous namespace return the widget that a caller may still need to
 * change, while the decoration around it stays with its parent.
 */
#include "shop/chests/chest_dialogs_layout.h"

#include "msg/chests.h"
#include "msg/common.h"
#include "shop/chests/dialog_arena_chests.h"
#include "shop/chests/dialog_chest_preview.h"
#include "shop/chests/dialog_chest_slot.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"

namespace {

// Returns the picture and not the panel, so that a caller passing an empty sprite can set the
// chest later. The bob and the shake are attached to the picture's own object, so they do not move
// the panel.
Image& AddShowcase(Object& parent, const Sprite& chest, Vec2 at) {
    Object& showcase = kit::Panel(parent, "kit/night", {at.x, at.y, 260, 230}).object();
    kit::Rays(showcase, {0, 0, 224, 224}, palette::Yellow.WithAlpha(0.6f));
    kit::Glow(showcase, {0, 0, 220, 200}, palette::Yellow.WithAlpha(0.7f));
    Image& picture = kit::Picture(showcase, chest, {0, 8, 200, 178});
    kit::Animate(picture.object(), kit::Bob(picture.object()).With(kit::Shake(picture.object(), 3), 1));
    return picture;
}

// The name and the counter use the same x to stay in one column. Only the counter's label is
// returned, since the name is fixed here.
Label& AddTotal(Object& parent, const Sprite& icon, MessageId name, float x) {
    kit::Note(parent, {x, 92, 190, 32}, name, 21);
    const auto counter = kit::Counter(parent, icon, {x, 44, 180, 48});
    return counter.text;
}

// The cell sits at zero because the row places it. The icon is a child of the card and so moves
// with it. The returned title starts empty and waits for the dialog's figure.
Label& AddShare(Object& row, Tone tone, const Sprite& icon, const kit::Wording& name) {
    Object& cell = kit::Panel(row, "kit/inset", {0, 0, 170, 112}).object();
    kit::Note(cell, {0, 34, 156, 32}, name, 19);
    Image& card = kit::Tile(cell, tone, {kit::Mirrored(50), -16, 52, 66});
    card.detailScale = 0.55f;
    kit::Picture(card.object(), icon, {0, 3, 40, 40});
    return kit::Title(cell, {kit::Mirrored(-29), -16, 88, 52}, {}, 30);
}

// Both status panels get the same place and size from here, so they cover each other if shown
// together.
Object& AddStatusPanel(Object& root) {
    return kit::Panel(root, "kit/night", {0, 0, 228, 78}).object().Pivoted(Anchor::Top);
}

void AddUnlockPanels(DialogOpenChestSlot& dialog) {
    dialog.panelAnotherChest = AddStatusPanel(dialog.object());
    kit::Picture(*dialog.panelAnotherChest, "icons/lock", {kit::Mirrored(80), 0, 44, 44});
    kit::Paragraph(*dialog.panelAnotherChest, {kit::Mirrored(-24), 0, 156, 68}, msg::AnotherChestUnlocking, 19).color =
        palette::Mist;

    Object& panel = AddStatusPanel(dialog.object());
    // The two headings lie in the same rectangle above one shared time label, so they are
    // alternatives: the full unlock time or the time still left.
    const auto addHeading = [&panel](MessageId text) -> Object& {
        Label& heading = kit::Note(panel, {0, 19, 208, 28}, text, 18);
        heading.color = palette::Yellow;
        return heading.object();
    };
    dialog.panelUnlockTime = panel;
    dialog.lblUnlockTime = addHeading(msg::UnlockTime);
    dialog.lblRemainingTime = addHeading(msg::UnlockTimeLeft);
    dialog.txtRemainingTime = kit::Title(panel, {0, -13, 208, 38}, {}, 24);
}

}  // namespace

// Sets the dialog's own Text directly but returns the other widgets for the caller to store.
// Without tank cards, txtResTank keeps the value that ChestSummary starts with.
ChestSummary AddChestSummary(Dialog& dialog, bool withTankCards) {
    Object& root = dialog.object();
    dialog.Text = kit::Paragraph(root, {kit::Mirrored(-140), 158, 420, 84});
    ChestSummary summary;
    summary.chest = AddShowcase(root, {}, {kit::Mirrored(226), 92});
    summary.txtMetal = AddTotal(root, "icons/metal", msg::Metal, kit::Mirrored(-24));
    summary.txtResourceCount = AddTotal(root, "icons/cards", msg::ChestCards, kit::Mirrored(-236));

    Object& row = kit::Row(root, {0, -102, 720, 112}, 11);
    // The three ammo cells share one icon, so only the tone and the name tell them apart.
    const auto addAmmo = [&row](Tone tone, AmmoType type) -> Label& {
        return AddShare(row, tone, "icons/damage", MessaageManager::GetBulletTypeName(type));
    };
    summary.txtResType1 = addAmmo(Tone::Primary, AmmoType::Ligh);
    summary.txtResType2 = addAmmo(Tone::Gold, AmmoType::Medium);
    summary.txtResType3 = addAmmo(Tone::Special, AmmoType::Heavy);
    // With this fourth cell the row holds 4 * 170 = 680 of its 720 units, which leaves 40 for the
    // gaps. A fifth cell would not fit.
    if (withTankCards) summary.txtResTank = AddShare(row, Tone::Danger, TankPicture(1), msg::TankCard);
    return summary;
}

// Takes the same mirrored 226 as the showcase in AddChestSummary, so the two have to be moved
// together.
Label& AddArenaBadge(Object& root) {
    return kit::Badge(root, Tone::Primary, {kit::Mirrored(226), -18, 150, 38}).text;
}

void BuildDialogOpenChestSlot(Object& root) {
    auto& dialog = AddDialog<DialogOpenChestSlot>(root, kit::Window(root, kChestSummaryWindow));
    dialog.summary = AddChestSummary(dialog, true);
    dialog.txtArena = AddArenaBadge(root);
    AddUnlockPanels(dialog);

    // All three buttons take this one place, so they would overlap if shown at the same time.
    const kit::Place place{-224, 74, 200, 72, Anchor::Bottom};
    dialog.VideoButton = kit::SignedButton(root, "btnVideo", Tone::Special, "icons/video", msg::SpeedUpChest, place);
    dialog.StartButton = kit::Button(root, "btnStart", Tone::Confirm, msg::Start, place);
    const auto price = kit::PriceButton(root, "btnOpenWithGems", Tone::Gold, "icons/gem", place);
    // The dialog's OK action is the button that carries the gem price, and the label beside its
    // icon is kept apart so that the price can change.
    dialog.OkButton = price.button;
    dialog.txtPrice = price.amount;
}

void BuildDialogChestPreview(Object& root) {
    const auto window = kit::Window(root, kChestSummaryWindow);
    auto& dialog = AddDialog<DialogChestPreview>(root, window);
    // No tank cell here, which fits the OddsOf for a C_ChestPreview: it leaves the tank text
    // empty.
    dialog.summary = AddChestSummary(dialog, false);
    AddOkButton(dialog, window.footer, msg::Ok);
}

void BuildDialogVideoChest(Object& root) {
    const auto window = kit::Window(root, {680, 450}, {.title = msg::VideoChestTitle, .tone = Tone::Special});
    // A plain dialog is enough, as the two buttons below call its own OK and close handlers and
    // nothing in the window changes later.
    auto& dialog = AddDialog(root, window);
    AddShowcase(window.body, ChestPicture(ChestType::WarPack), {kit::Mirrored(176), 2});
    kit::Paragraph(window.body, {kit::Mirrored(-140), 0, 310, 200}, msg::VideoChestOffer, 26);
    kit::SignedButton(window.footer, "btnYes", Tone::Confirm, "icons/video", msg::WatchVideo, {0, 0, 290, 72})
        .onClick.Add(&dialog, &Dialog::OkButton_Click);
    kit::Button(window.footer, "btnNo", Tone::Danger, msg::VideoChestDecline)
        .onClick.Add(&dialog, &Dialog::CloseButton_Click);
}

void BuildDialogArenaChestInfo(Object& root) {
    constexpr Vec2 kCell{236, 226};
    const auto window = kit::Window(root, {820, 600}, {.title = msg::ArenaChestsTitle, .footer = false});
    auto& dialog = AddDialog<DialogArenaChestInfo>(root, window);
    // The grid is 3 * 236 + 24 = 732 wide and 2 * 226 + 12 = 464 high, which leaves 12 for each
    // gap between cells. It has room for six cells, so a larger kKinds needs another row.
    Object& grid = kit::Grid(window.body, {0, 0, 3 * kCell.x + 24, 2 * kCell.y + 12}, 3, kCell);
    for (int i = 0; i < DialogArenaChestInfo::kKinds; ++i) {
        dialog.btnChest[i] = kit::BareButton(grid, "btnChest" + std::to_string(i + 1), {0, 0, kCell.x, kCell.y});
        Object& face = kit::FaceOf(*dialog.btnChest[i]);
        kit::Panel(face, "kit/night", {0, 0, kCell.x, kCell.y});
        kit::Glow(face, {0, 4, 210, 170}, palette::Sky.WithAlpha(0.6f));
        // Chest types are counted from 1 here and names from 0: the first cell, i = 0, is
        // btnChest1, shows type 1 and asks for name 0.
        kit::Picture(face, ChestPicture(static_cast<ChestType>(i + 1)), {0, 4, 150, 132});
        kit::Title(face, {0, 86, 216, 36}, MessaageManager::GetChestName(i), 21);
        dialog.txtBlt[i] = kit::Amount(face, "icons/cards", {0, -82, 160, 38}).text;
        dialog.trsChest[i] = face;
    }
}

void BuildDialogBoxChestInfo(Object& root) {
    kit::HangingBox(root, {500, 150}, 56);
    auto& box = root.Add<DialogBoxChestInfo>();
    box.Text = kit::Note(root, {0, 36, 460, 44});
    // The counters need 180 + 120 + 110 = 410 of the row's 470 units, so 60 are left for the gaps.
    Object& row = kit::Row(root, {0, -26, 470, 44}, 18);
    box.txtMetal = kit::Counter(row, "icons/metal", {0, 0, 180, 44}).text;
    box.txtResourceCount = kit::Counter(row, "icons/cards", {0, 0, 120, 44}).text;
    box.txtTankCards = kit::Counter(row, "icons/tank_card", {0, 0, 110, 44}).text;
}
