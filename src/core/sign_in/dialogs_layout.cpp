/*
 * Builds the dialogs of sign-in out of kit widgets. Each function makes a window, attaches the
 * dialog component to the root, and fills the body with a notice or fields and the footer with
 * buttons. Widgets that the component must fill or listen to later are stored in its members;
 * simple buttons are bound on the spot. Texts that depend on the occasion are left empty here.
 */
#include "core/sign_in/sign_in_dialogs.h"
#include "core/sign_in/sign_in_layout.h"
#include "core/sign_in/sign_up.h"
#include "engine/ui/input_field.h"
#include "msg/common.h"
#include "msg/sign_in.h"
#include "tutorial/dialogs/dialogs.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/notice_layout.h"
#include "ui/kit/kit.h"
#include "ui/pictures.h"

namespace {

constexpr kit::Place kWideButton{0, 0, 260, 72};

// Returns the picture, not the frame, so that a caller can swap the face later. The picture is 26
// smaller than its tile: a size of 136 leaves 110, a rim of 13 on each side before the small
// vertical offset.
Image& AddPortrait(const Button& button, const Sprite& avatar, float size) {
    Object& frame = kit::Tile(kit::FaceOf(button), Tone::Primary, {0, 0, size, size}).object();
    return kit::Picture(frame, avatar, {0, 3, size - 26, size - 26});
}

// The faces that the server lets a new account start with.
Object& AddAvatarChoices(Object& body, DialogSignUp& dialog) {
    constexpr float kSize = 136;
    Image& panel = kit::Panel(body, "kit/night", {0, 0, 656, 204});
    // The panel takes taps itself, so that one landing between two faces does not reach the
    // widgets it covers.
    panel.takesTaps = true;
    // Starts hidden; BuildDialogSignUp keeps the returned object as AvatarsPanel, through which
    // the dialog can reach it.
    Object& choices = panel.object().Hidden();
    kit::Animate(choices, kit::Pop(choices, 0.8f));
    // Four faces of 136 take 544 of the 620; a fifth would need 680, so a longer list of avatars
    // needs a new layout.
    Object& row = kit::Row(choices, {0, 0, 620, kSize});
    for (const int id : DialogTutorialSelectAvatar::kAvatars) {
        Button& choice = kit::BareButton(row, fmt::format("btnAvatar{}", id), {0, 0, kSize, kSize});
        AddPortrait(choice, AvatarPicture(id), kSize);
        // The id is captured by value because each pass has its own; the dialog is captured by
        // reference and is also named as the owner of the handler.
        choice.onClick.Add(&dialog, [&dialog, id] { dialog.ChooseAvatar(id); });
    }
    return choices;
}

}  // namespace

// There is no close button, so the update is the only choice on offer. Its button is stored
// without a handler being bound here.
void BuildDialogUpdate(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::UpdateNeededTitle, .closeButton = false});
    AddNotice(window.body, "notices/update", msg::UpdateNeeded);
    AddDialog<DialogUpdate>(root, window).YesButton =
        kit::Button(window.footer, "btnYes", Tone::Confirm, msg::GetUpdate, kWideButton);
}

void BuildDialogBanned(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::BannedTitle, .tone = Tone::Danger});
    auto& dialog = AddDialog<DialogBanned>(root, window);
    // Added without a text, which is left for the dialog to supply.
    dialog.txtMessage = AddNotice(window.body, "notices/banned");
    dialog.btnOK = kit::Button(window.footer, "btnOK", Tone::Danger, msg::LeaveGame, kWideButton);
}

void BuildDialogServerUpdating(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::MaintenanceTitle, .tone = Tone::Gold});
    AddNotice(window.body, "notices/maintenance", msg::Maintenance);
    // Retry does nothing but close the dialog; what follows depends on whoever opened it.
    kit::Button(window.footer, "btnRetry", Tone::Confirm, msg::Retry, kWideButton)
        .onClick.Add(&AddDialog(root, window), &Dialog::CloseButton_Click);
}

void BuildDialogDownloadFailed(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::DownloadFailedTitle, .tone = Tone::Danger});
    AddNotice(window.body, "notices/download", msg::DownloadFailed);
    // The OK button comes with its own size and is set to that of the other footer buttons.
    AddOkButton(AddDialog(root, window), window.footer, msg::Retry)
        .object()
        .Sized(kWideButton.width, kWideButton.height);
}

// FailToStore supplies the text, which names the folder, and the actions: OK restarts sign-in and
// cancelling quits the game.
void BuildDialogCannotStore(Object& root) {
    const auto window =
        kit::Window(root, kNoticeSize, {.title = msg::CannotStoreTitle, .tone = Tone::Danger, .closeButton = false});
    auto& dialog = AddDialog(root, window);
    dialog.Text = AddNotice(window.body, "notices/download");
    AddOkButton(dialog, window.footer, msg::Retry).object().Sized(kWideButton.width, kWideButton.height);
    // Leaving is bound to the dialog's ordinary close, so this button depends on the CancelAction
    // given when the dialog is shown.
    kit::Button(window.footer, "btnLeave", Tone::Danger, msg::LeaveGame, kWideButton)
        .onClick.Add(&dialog, &Dialog::CloseButton_Click);
}

void BuildDialogRestoreAccount(Object& root) {
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::RestoreAccountTitle});
    auto& dialog = AddDialog<DialogRestoreAccount>(root, window);
    AddEmblem(window.body, "notices/account");
    Object& plate = kit::Panel(window.body, "kit/well", kit::Mirrored({-105, 56, 410, 60})).object();
    // Both texts start empty and are reached through the dialog's members. The title is 380 by 48
    // on a plate of 410 by 60, which leaves a margin of 15 at the sides and 6 above and below.
    dialog.txtComments = kit::Title(plate, {0, 0, 380, 48});
    dialog.Text = kit::Paragraph(window.body, kit::Mirrored({-105, -40, 410, 120}), {}, 24);
    dialog.OKButton = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::RestoreAccount, kWideButton);
    // Declining is the same as closing the dialog, while the OK button is only stored for the
    // dialog to use.
    kit::Button(window.footer, "btnDecline", Tone::Neutral, msg::DeclineAccount, kWideButton)
        .onClick.Add(&dialog, &Dialog::CloseButton_Click);
}

void BuildDialogSignUp(Object& root) {
    // Counted in the field's characters and enforced while typing, through characterLimit.
    constexpr int kLongestName = 24;
    const auto window = kit::Window(root, kNoticeSize, {.title = msg::SignUpTitle, .closeButton = false});
    auto& dialog = AddDialog<DialogSignUp>(root, window);

    Button& portrait = kit::BareButton(window.body, "btnAddAvatar", kit::Mirrored({225, 4, 170, 170}));
    // An empty sprite stands here at first; avatarIcon is kept so that a face can be put in later.
    dialog.avatarIcon = AddPortrait(portrait, {}, 170);
    kit::Picture(kit::FaceOf(portrait), "icons/edit", {68, -68, 52, 52});
    portrait.onClick.Add(&dialog, &DialogSignUp::BtnAddAvatar_Click);

    kit::Paragraph(window.body, kit::Mirrored({-100, 50, 420, 84}), msg::SignUpAdvice, 24);
    dialog.inputFieldName =
        kit::Field(window.body, "inputFieldName", kit::Mirrored({-100, -40, 400, 68}), msg::NameHint);
    dialog.inputFieldName->characterLimit = kLongestName;
    dialog.AvatarsPanel = AddAvatarChoices(window.body, dialog);
    dialog.btnOK = kit::Button(window.footer, "btnOK", Tone::Confirm, msg::Enlist, kWideButton);
}

// This dialog gets neither a close button nor any other. Its footer holds a plate with a text
// instead, so closing it is left to code outside this function.
void BuildDialogSignUpRefused(Object& root) {
    const auto window =
        kit::Window(root, kNoticeSize, {.title = msg::SignUpRefusedTitle, .tone = Tone::Gold, .closeButton = false});
    auto& dialog = AddDialog<DialogSignUpRefused>(root, window);
    AddNotice(window.body, "notices/account", msg::SignUpRefused);
    Object& plate = kit::Panel(window.footer, "kit/well", {0, 0, 300, 64}).object();
    dialog.Text = kit::Title(plate, {0, 0, 270, 50});
}
