/*
 * Builds the object trees of the clan window, the menu on a member, the profile bubble and the
 * broadcast letter. A builder works on the root it is handed, adds the dialog component there and
 * stores the controls it makes in that component's public fields, through which the dialog code
 * later fills and wires them. Captions and pictures left as {} get their content at run time. In
 * the clan window the component has to exist before the helpers run, because they write into it.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/clan_layout.h"
#include "social/clan/details/clan_details.h"
#include "social/clan/details/member_info.h"
#include "social/clan/details/officer_dialogs.h"
#include "ui/dialogs/dialog_layout.h"

namespace {

using kit::Align;
using kit::Mirrored;

constexpr int kBroadcastLength = 200;

// Handed on as a function and not called directly here, so the root is its whole input. What
// differs from member to member is filled in by ClanMemberRow::Initial.
void BuildMemberRow(Object& root) {
    root.name = "memberRow";
    auto& row = root.Add<ClanMemberRow>();
    row.imgBackground = root.Sized(600, 72).Add<Image>(Sprite("kit/row"));
    row.imgBackground->takesTaps = true;
    // Only kept ready here: the row starts with the plain background, and Initial swaps this one
    // in when the member is the player.
    row.rowSprite = kit::Surface("tile", Tone::Gold);
    row.button = root.Add<Button>();
    row.imgRank = kit::Picture(root, {}, Mirrored({258, 2, 54, 62}));
    // Shares x 258 with the medal picture, so the number sits on the medal. From rank 4 on,
    // Initial leaves that picture empty and the number stands alone.
    row.txtRank = kit::Title(root, Mirrored({258, -4, 50, 36}), {}, 22);
    row.txtName = kit::Note(root, Mirrored({102, 3, 240, 50}), {}, 24, Align::Start);
    row.txtMemberType = kit::Badge(root, Tone::Special, Mirrored({-84, 3, 116, 32})).text;
    row.txtTrophy = kit::Counter(root, "icons/trophy", Mirrored({-221, 3, 110, 36})).text;
}

void AddFacts(Object& sheet, DialogClanDetails& dialog) {
    constexpr float kPitch = 43;
    // Starts one pitch above the first row, because fact lowers y before using it. The seven rows
    // land at 23, -20, -63 and so on down to -235, with a gap of 3 between rows of height 40.
    float y = 66;
    // Returns the label of the value and not the row, since the caption stays fixed while the
    // value depends on the clan.
    const auto fact = [&](const Sprite& icon, MessageId caption) -> Label& {
        Object& row = kit::Panel(sheet, "kit/inset", {0, y -= kPitch, 420, 40}).object();
        kit::Picture(row, icon, Mirrored({186, 0, 32, 32}));
        kit::Note(row, Mirrored({72, 0, 180, 36}), caption, 19, Align::Start);
        return kit::Title(row, Mirrored({-108, 0, 176, 36}), {}, 21, Align::End);
    };
    // The order of these calls is the order on screen, as each takes the next place down. Moving a
    // line moves its row.
    dialog.txtTrophy = fact("icons/trophy", msg::Trophies);
    dialog.txtMembersCount = fact("icons/person", msg::ClanMembers);
    dialog.txtType = fact("icons/key", msg::ClanTypeLabel);
    dialog.txtMinTrophy = fact("icons/shield", msg::ClanMinTrophies);
    dialog.txtLocation = fact("icons/globe", msg::ClanLocation);
    dialog.txtDonated = fact("icons/gift", msg::ClanDonated);
    dialog.txtclanId = fact("icons/info", msg::ClanNumber);
}

void AddDetailButtons(Object& footer, DialogClanDetails& dialog) {
    const auto add = [&](const char* name, Tone tone, const Sprite& icon, const kit::Wording& caption) -> Button& {
        Button& button = kit::SignedButton(footer, name, tone, icon, caption, {0, 0, 250, 68});
        // Hidden from the start, so that no button shows before other code has chosen it for the
        // viewer.
        button.object().Hidden();
        return button;
    };
    dialog.btnRequest = add("btnRequest", Tone::Confirm, "icons/clan", {});
    // This button is built without wording, so its label is kept for the dialog to write the
    // fitting text later.
    dialog.txtRequest = kit::CaptionOf(*dialog.btnRequest);
    dialog.btnSettings = add("btnSettings", Tone::Primary, "icons/settings", msg::ClanSettingsTitle);
    dialog.btnMessage = add("btnBroadcast", Tone::Primary, "icons/mail", msg::ClanBroadcast);
    dialog.btnInvite = add("btnInvite", Tone::Neutral, "icons/share", msg::ClanInvite);
    dialog.btnLeave = add("btnLeave", Tone::Danger, "icons/flag_white", msg::LeaveClan);
}

}  // namespace

void BuildDialogClanDetails(Object& root) {
    const auto window = kit::Window(root, {1130, 716}, {.title = msg::ClanDetails, .tone = Tone::Special});
    auto& dialog = AddDialog<DialogClanDetails>(root, window);

    Object& sheet = kit::Box(window.body, "facts", Mirrored({320, 0}));
    // Centred on the same point as the flag and added before it, so that the flag lies over the
    // rays.
    kit::Rays(sheet, Mirrored({146, 158, 180, 180}));
    dialog.imgFlag = kit::Picture(sheet, {}, Mirrored({146, 158, 122, 140}));
    dialog.txtClanName = kit::Title(sheet, Mirrored({-68, 218, 280, 50}), {}, 30, Align::Start);
    dialog.txtClanDescriptions = kit::Paragraph(sheet, Mirrored({-68, 124, 280, 136}), {}, 19, Align::Start);
    // A short description then stays close under the clan name instead of floating in the middle
    // of its box.
    dialog.txtClanDescriptions->verticalAlign = VerticalAlign::Top;
    AddFacts(sheet, dialog);

    Object& list = kit::Panel(window.body, "kit/well", Mirrored({-220, 0, 624, 510})).object();
    // Smaller than the panel around it by 8 across and 12 down, which leaves a rim of 4 at the
    // sides and 6 above and below.
    dialog.scrollRect = kit::ScrollArea(list, {0, 0, 616, 498});
    dialog.searchRowPrefab = BuildMemberRow;
    // A child of the panel and not of the scrolled content, so it keeps its place when the list
    // moves.
    dialog.spinner = kit::Spinner(list, {0, 0, 72, 72});
    AddDetailButtons(window.footer, dialog);
}

void BuildDialogClanMemberManage(Object& root) {
    constexpr Vec2 kSlot = DialogBoxClanMemberManage::kFirstSlot;
    constexpr float kWidth = 2 * kSlot.x;
    constexpr float kNeck = 20;
    kit::PopUp(root, {});
    auto& menu = root.Add<DialogBoxClanMemberManage>();
    // The height is 0 because DialogBoxClanMemberManage::Initial sets it once it knows which
    // buttons show. With the slot at 114, -37 the box is 228 wide, its left edge is at -248 and
    // its top at 37, which leaves 20 on the right for the neck.
    Object& box = kit::Panel(root, "kit/bubble", {-kWidth - kNeck, -kSlot.y, kWidth, 0}).object();
    box.Pivoted(Anchor::TopLeft).Add<TapArea>();
    menu.dialogRect = box;
    // The neck hangs 37 below the top edge, which itself is at 37, so it points at height 0, the
    // position the menu was opened at. Initial moves it when the menu opens upwards.
    menu.neckPosition = box.AddChild("neck").Anchored(Anchor::TopRight).At(-3, kSlot.y).Rotated(90);
    menu.neckPosition->Add<Image>(Sprite("kit/bubble_tail"));

    // All four buttons start in the same place, and Initial then moves them to their slots. The
    // width of 208 leaves 10 on either side.
    constexpr kit::Place kButton{0, 0, kWidth - 20, 60, Anchor::TopLeft};
    menu.btnProfile = kit::Button(box, "btnProfile", Tone::Primary, msg::MemberProfile, kButton);
    menu.btnPromote = kit::Button(box, "btnPromote", Tone::Confirm, {}, kButton);
    menu.btnDemote = kit::Button(box, "btnDemote", Tone::Gold, {}, kButton);
    menu.btnKick = kit::Button(box, "btnKick", Tone::Danger, msg::RemoveFromClan, kButton);
    // The wording names the rank a member would move to, so it can't be fixed here and the labels
    // are kept instead.
    menu.txtPromote = kit::CaptionOf(*menu.btnPromote);
    menu.txtDemote = kit::CaptionOf(*menu.btnDemote);
}

void BuildDialogMemberInfo(Object& root) {
    kit::HangingBox(root, {250, 96});
    // The right side of an assignment is evaluated first, so the button is built before the
    // component is added. Its click is wired in Initial, which knows the player.
    root.Add<DialogBoxMemberInfo>().btnShowProfile =
        kit::SignedButton(root, "btnShowProfile", Tone::Primary, "icons/person", msg::MemberProfile, {0, 0, 218, 64});
}

void BuildDialogSendClanMessage(Object& root) {
    const auto window = kit::Window(root, {760, 420}, {.title = msg::ClanBroadcast});
    auto& dialog = AddDialog<DialogSendClanMessage>(root, window);
    Object& letter = kit::Picture(window.body, "icons/mail", Mirrored({280, 0, 110, 110})).object();
    kit::Animate(letter, kit::Sway(letter));
    dialog.inputFieldMessage =
        kit::Field(window.body, "inputBroadcast", Mirrored({-64, 0, 550, 190}), msg::ClanBroadcastHint);
    // The field holds the length limit. BtnSend_Click tests for empty and undrawn text but does
    // not count characters.
    dialog.inputFieldMessage->characterLimit = kBroadcastLength;
    dialog.btnSend = kit::Button(window.footer, "btnSend", Tone::Confirm, msg::Send);
}
