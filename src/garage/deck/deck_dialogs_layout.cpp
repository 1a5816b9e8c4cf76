/*
 * Builds the dialogs of the deck screen from shared window, notice and list pieces. A builder puts
 * the dialog component on the root it is given and, where the dialog has parts to drive, stores
 * references to them in it. The ammo picker gets hidden, empty sections and a builder for its
 * cards; no card is made here.
 */
#include "core/enums.h"
#include "engine/ui/scroll_view.h"
#include "garage/ammo/ammo_card_layout.h"
#include "garage/ammo/ammo_look.h"
#include "garage/deck/ammo_picker.h"
#include "garage/deck/deck_layout.h"
#include "garage/deck/low_payload_dialog.h"
#include "msg/deck.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/notice_layout.h"
#include "ui/text/message_manager.h"

namespace {

constexpr float kListWidth = 980;

void BuildPickerCard(Object& root) {
    // An anchor is a fraction of the parent, so 114 / 980 puts the origin 114 units from the left
    // edge of a section that is kListWidth wide. A change of the list width keeps that distance.
    constexpr Vec2 kColumnOrigin{114 / kListWidth, 1};
    root.Anchored(kColumnOrigin).Pivoted(Anchor::Top).Sized(111, 148).Add<TapArea>();
    const auto parts = AddAmmoCard(root, {});
    auto& card = root.Add<SelectBulletButton>();
    card.Border = parts.frame;
    card.imgIcon = parts.picture;
    card.badge = parts.corner;
    card.txtLevel = parts.level;
    card.txtDamage = parts.damage;
}

BulletInfoPanel& AddInfoPanel(Object& parent) {
    Image& sheet = kit::Panel(parent, "kit/paper", {0, 0, 290, 170});
    // The component sits on the sheet's own object, so hiding it hides the whole panel. The pivot
    // leaves 58 of the 290 units to the left of the panel's position and 232 to the right.
    Object& root = sheet.object().Pivoted({0.2f, 0.5f}).Hidden();
    auto& panel = root.Add<BulletInfoPanel>();
    panel.image = sheet;
    panel.Header = kit::Title(root, {0, 56, 260, 38}, {}, 24);
    const auto damage = kit::Amount(root, {}, {0, 18, 240, 34});
    panel.Damage = damage.text;
    panel.badge = damage.icon;
    panel.comments = kit::Paragraph(root, {0, -38, 260, 70}, {}, 18);
    return panel;
}

}  // namespace

void BuildDialogLowPayload(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::LightDeckTitle, .closeButton = false});
    auto& dialog = AddDialog<DialogLowPayload>(root, window);
    AddNotice(window.body, "icons/weight", msg::LightDeckWarning);
    dialog.btnEdit = kit::Button(window.footer, "btnEdit", Tone::Confirm, msg::EditDeck, {0, 0, 250, 72});
    dialog.btnOk = kit::Button(window.footer, "btnOk", Tone::Gold, msg::FightAnyway, {0, 0, 250, 72});
}

void BuildDialogPayloadBox(Object& root) {
    kit::HangingBox(root, {440, 190}, 110);
    // The box only shows a text, so the plain Dialog is enough.
    root.Add<Dialog>();
    kit::Paragraph(root, {0, 0, 396, 160}, msg::PayloadExplained);
}

void BuildDialogSelectBullet(Object& root) {
    const auto window = kit::Window(root, {kListWidth + 60, 720}, {.title = msg::AllAmmo, .dark = true});
    auto& dialog = AddDialog<DialogSelectBullet>(root, window);
    dialog.scrollRect = kit::ScrollArea(window.body, {0, 0, kListWidth, 516});
    dialog.SelectBulletButtonPrefab = BuildPickerCard;
    int index = 0;
    // The order fixes the index of each class in `sections`, which holds three: light is 0, medium
    // 1, heavy 2. Another class here needs a larger array.
    for (const AmmoType weightClass : {AmmoType::Ligh, AmmoType::Medium, AmmoType::Heavy}) {
        Object& section = kit::Box(*dialog.scrollRect->content, "section", {0, 0, kListWidth, 0, Anchor::Top});
        kit::Ribbon(section.Pivoted(Anchor::Top).Hidden(), AmmoTone(weightClass), {0, 57, 380, 46, Anchor::Top},
                    MessaageManager::GetBulletTypeName(weightClass));
        dialog.sections[index++] = section;
    }
    dialog.btnWorkshop =
        kit::SignedButton(window.footer, "btnWorkshop", Tone::Gold, "icons/upgrade", msg::ToWorkshop, {0, 0, 300, 68});
    // It hangs from the dialog's root, not from the list's content, so it does not scroll with the
    // cards.
    dialog.bulletInfoPanel = AddInfoPanel(root);
}

void BuildDialogNoAmmo(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::AmmoNotFound});
    auto& dialog = AddDialog<DialogNoAmmo>(root, window);
    AddNotice(window.body, "icons/unknown_card", msg::AmmoNotOwned);
    dialog.OkButton = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::ToWorkshop, {0, 0, 280, 72});
}
