/*
 * Lays out the home base's dialogs in code: first a window, then its pictures, labels and buttons,
 * with the parts that change stored in fields of the dialog component. The classes in
 * menu_dialogs.cpp write text and numbers into those fields later, so a field left unset here
 * would be missing when they run. The two building dialogs share one template, and the season
 * gifts are built from rows of one shape. Wording that does not depend on the player's state is
 * set right here.
 */
#include "menu/home/dialogs_layout.h"

#include "core/state/shared_info.h"
#include "menu/bars/bars_layout.h"
#include "menu/bars/progress_bars.h"
#include "menu/home/base_layout.h"
#include "menu/home/menu_dialogs.h"
#include "msg/common.h"
#include "msg/menu.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/notice_layout.h"
#include "ui/pictures.h"

namespace {

// Icon, name and bar are placed relative to y, so a figure moves as a whole: y = 116 puts the icon
// at 98, the name at 124 and the bar at 84.
TwoPartBarController& AddFigure(Object& body, float y, const Sprite& icon, MessageId name, Tone tone) {
    kit::Picture(body, icon, kit::Mirrored({40, y - 18, 58, 58}));
    kit::Note(body, kit::Mirrored({-175, y + 8, 340, 34}), name, 22, kit::Align::Start);
    return AddTwoPartBar(body, tone, kit::Mirrored({-175, y - 32, 350, 40}));
}

// Kind must have the fields of BuildingDialog, which are filled here. The picture shows the
// building as it stands when the dialog is built, while the level and the figures wait for
// Describe.
template <class Kind>
void BuildBuildingDialog(Object& root, MessageId name, const Building& building) {
    const auto window = kit::Window(root, {800, 450}, {.title = name, .footer = false});
    auto& dialog = AddDialog<Kind>(root, window);
    Object& stage = kit::Panel(window.body, "kit/night", kit::Mirrored({228, 0, 270, 316})).object();
    kit::Glow(stage, {0, 20, 270, 270}, palette::Sky);
    AddBuildingPicture(kit::Box(stage, "building", {0, -92}).Scaled(0.92f), building);
    dialog.txtLevel = kit::Badge(stage, Tone::Gold, {0, -124, 170, 42}).text;

    dialog.Bar = AddFigure(window.body, 116, "icons/clock", msg::MetalPerHour, Tone::Primary);
    dialog.BarCollectorStorage = AddFigure(window.body, 10, "icons/metal", msg::MetalStorage, Tone::Gold);
    Object& hint = kit::Panel(window.body, "kit/inset", kit::Mirrored({-140, -116, 430, 64})).object();
    dialog.txtNextLevel = kit::Note(hint, {0, 0, 400, 50}, {}, 21);
}

// Refers to labels that live in the row, so it must not be kept longer than the row itself.
struct GiftRow {
    Label& place;
    Label& gems;
};

GiftRow AddGiftRow(Object& list, const Sprite& medal, const kit::Wording& place) {
    Object& row = kit::Panel(list, "kit/row", {0, 0, 560, 62}).object();
    kit::Picture(row, medal, kit::Mirrored({242, 0, 48, 48}));
    return {kit::Note(row, kit::Mirrored({40, 0, 330, 44}), place, 22, kit::Align::Start),
            kit::Amount(row, "icons/gem", kit::Mirrored({-200, 0, 140, 40})).text};
}

}  // namespace

void BuildDialogMetalCollector(Object& root) {
    BuildBuildingDialog<DialogMetalCollector>(root, msg::MetalCollector, SharedInfo::menuData.MetalCollector);
}

void BuildDialogIronMill(Object& root) {
    BuildBuildingDialog<DialogIronMill>(root, msg::IronMill, SharedInfo::menuData.IronMill);
}

void BuildDialogNotEnoughResources(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::NotEnoughGemsTitle, .tone = Tone::Special});
    AddNotice(window.body, "goods/gems_3", msg::NotEnoughGems);
    // The button gets its action in DialogNotEnoughtResources::Launch, which relies on this field.
    AddDialog<DialogNotEnoughtResources>(root, window).OkButton =
        kit::SignedButton(window.footer, "btnOK", Tone::Confirm, "icons/shop", msg::ShopName, {0, 0, 250, 72});
}

void BuildDialogNoMetalReward(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::MetalRewardsTitle});
    auto& dialog = AddDialog<DialogNoMetalReward>(root, window);
    // Left without wording, because Initial writes a text that holds the daily limit and the time
    // left.
    dialog.txtDescription = AddNotice(window.body, "goods/metal_2");
    dialog.btnOk = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::Ok);
}

void BuildDialogChestSlotFull(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::ChestSlotsFullTitle});
    AddNotice(window.body, ChestPicture(ChestType::WarPack), msg::ChestSlotsFull);
    // A plain Dialog is enough here, since the caller passes in what follows; the battle button
    // gives OK and cancel the same action.
    AddOkButton(AddDialog(root, window), window.footer, msg::Continue);
}

void BuildDialogResetGifts(Object& root) {
    const auto window = kit::Window(root, {640, 550}, {.title = msg::SeasonGiftsTitle, .footer = false});
    auto& dialog = AddDialog<DialogResetGifts>(root, window);
    Object& list = kit::Column(window.body, {0, 0, 560, 420}, 8);
    // The return type is spelled out because a lambda without it would return a Label by value
    // instead of a reference to the one in the row.
    const auto podium = [&](int place) -> Label& {
        return AddGiftRow(list, LeaderboardMedalPicture(place), Text(msg::RankNumber, place)).gems;
    };
    dialog.txt1stGem = podium(1);
    dialog.txt2ndGem = podium(2);
    dialog.txt3thGem = podium(3);
    dialog.txt4to10Gem = AddGiftRow(list, "icons/star", Text(msg::RankRange, 4, 10)).gems;
    dialog.txt10to100Gem = AddGiftRow(list, "icons/star", Text(msg::RankRange, 10, 100)).gems;
    // The place stays empty because its text needs the trophy limit that comes with the gifts.
    // Launch writes it, so this row keeps both of its labels.
    const GiftRow others = AddGiftRow(list, "icons/trophy", {});
    dialog.txtOtherText = others.place;
    dialog.txtOtherGem = others.gems;
}
