/*
 * Asks the player for a name and an avatar and sees the sign-up through to an answer. AskToSignUp
 * creates a request object and opens the dialog, whose OK hands the choice to that object. The
 * request is then sent over and over until one of three callbacks stops it. Success stores the new
 * id and calls back, a refusal with a time waits in a countdown dialog before sending again, and a
 * refused name reopens the first dialog.
 */
#include "core/sign_in/sign_up.h"

#include "core/protocol/client.h"
#include "core/sign_in/bound_address.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "msg/common.h"
#include "msg/sign_in.h"
#include "net/typed_text.h"
#include "platform/services.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/text/text.h"

namespace {

constexpr int kShortestName = 3;

// Sees the request through: the dialog is gone by then, and the tutorial cannot go on without the answer.
class SignUpRequest final : public Component {
public:
    explicit SignUpRequest(Callback<> signedUp) : signedUp_(std::move(signedUp)) {}

    void Send(Dialog& answered) {
        // The cast holds because Send is given as the OK action to DialogSignUp alone, here and in
        // AskToSignUp.
        const auto& dialog = static_cast<DialogSignUp&>(answered);
        DialogManager::instance->disableBackPanelClick = false;
        // Kept as copies, since later sends happen without the dialog.
        name_ = dialog.displayName;
        avatarId_ = dialog.avatarId;
        client().signUpComplete.Bind(this, &SignUpRequest::Complete);
        client().signUpRefused.Bind(this, &SignUpRequest::Refused);
        client().signUpNameRefused.Bind(this, &SignUpRequest::NameRefused);
        Start(SendUntilAnswered());
    }

private:
    static constexpr float kPatienceSeconds = 5;

    Sequence SendUntilAnswered() {
        // Has no exit of its own: the callbacks end it with StopAllSequences. Without an answer
        // the request goes out again after five seconds, or later if the connection has to come
        // back first.
        while (true) {
            while (!client().IsConnected()) co_await NextFrame();
            client().SignUp(BoundAddress::Get(), name_, avatarId_, SharedInfo::settings.MajorVersion);
            co_await Seconds(kPatienceSeconds);
        }
    }

    // Asking again before the time would only be refused again; the dialog asks once it has come.
    void Refused(DateTime until) {
        // Repeated requests can bring repeated refusals, and one dialog is enough for them.
        if (waiting_) return;
        StopAllSequences();
        auto& dialog =
            ShowDialog<DialogSignUpRefused>("DialogSignUpRefused", {.OKAction = {this, &SignUpRequest::Retry}});
        dialog.Initial(until);
        waiting_ = dialog;
    }

    // Only a game older than the server's rule sends such a name: the player types another.
    void NameRefused(SignUpName why) {
        // Otherwise the refused name would go on being sent while the player types another.
        StopAllSequences();
        Toast(why == SignUpName::Empty ? msg::NameIsEmpty : msg::TextHasUndrawnCharacter);
        // Send has cleared this flag, so the lock is set again for the reopened dialog.
        DialogManager::instance->disableBackPanelClick = true;
        ShowDialog<DialogSignUp>("DialogSignUp", {.OKAction = {this, &SignUpRequest::Send}}).Initial(avatarId_);
    }

    void Retry(Dialog&) {
        // Emptied so that a further refusal can open its dialog. The name and avatar from Send are
        // still held and are sent again.
        waiting_ = {};
        Start(SendUntilAnswered());
    }

    void Complete(const std::string& playerId, const std::string& address) {
        // An earlier repeat may still be answered later; with the callbacks cleared, that answer
        // no longer reaches this object.
        client().signUpComplete.Clear();
        client().signUpRefused.Clear();
        client().signUpNameRefused.Clear();
        // Success can arrive while a refusal is on show, so its dialog is closed too.
        if (waiting_) waiting_->Finish();
        StopAllSequences();
        object().Destroy();
        if (address.empty()) BoundAddress::Drop();
        // Stored before signedUp_ runs, so the code called there can already read the id.
        platform::Device().settings.SetString(PlayerPrefKeys::PlayerId, playerId);
        signedUp_();
    }

    Callback<> signedUp_;
    std::string name_;
    int avatarId_ = 0;
    Ref<DialogSignUpRefused> waiting_;  // the refusal on show
};

}  // namespace

void DialogSignUpRefused::Initial(DateTime until) {
    PreventExit = true;
    until_ = until;
    // Fills in the time at once instead of a frame later.
    FrameStep();
}

void DialogSignUpRefused::Finish() {
    PreventExit = false;
    Close();
}

void DialogSignUpRefused::FrameStep() {
    // Rounded up, so 0.2 seconds left still counts as 1 and the wait does not end early.
    const auto left = std::chrono::ceil<std::chrono::seconds>(until_ - Time::Wall());
    if (left.count() <= 0) {
        // The lock on leaving is lifted before the dialog answers itself.
        PreventExit = false;
        return OkButton_Click();
    }
    Text->text = TovLibrary::TimeSpanToText(left);
}

void DialogSignUp::Initial(int selectedAvatarId) {
    btnOK->onClick.Add(this, &DialogSignUp::btnOK_Click);
    ChooseAvatar(selectedAvatarId);
}

void DialogSignUp::BtnAddAvatar_Click() {
    AvatarsPanel->SetActive(true);
}

void DialogSignUp::ChooseAvatar(int id) {
    avatarId = id;
    avatarIcon->sprite = AvatarPicture(id);
    // Initial comes through here as well, so the dialog opens with the panel closed.
    AvatarsPanel->SetActive(false);
}

// The name is measured as the server will store it: cleaned, in characters. One that shows nothing once cleaned is
// as empty as one of blanks.
void DialogSignUp::btnOK_Click() {
    const std::string name = net::CleanText(inputFieldName->Text(), std::string::npos);
    if (name.empty()) return Toast(msg::NameIsEmpty);
    if (RefuseUndrawn(inputFieldName->Text())) return;
    // Counts characters, not bytes: two Persian letters take four bytes in UTF-8 but count as 2,
    // which is too short.
    if (DecodeUtf8(name).size() < kShortestName) return Toast(msg::NameTooShort);
    // Set once every check has passed, and before the click, because Send reads it from there.
    displayName = name;
    OkButton_Click();
}

void AskToSignUp(int avatarId, Callback<> signedUp) {
    // Created before the dialog, whose OK action points to it.
    auto& request = World::Scene().AddChild("SignUpRequest").Add<SignUpRequest>(std::move(signedUp));
    DialogManager::instance->disableBackPanelClick = true;
    ShowDialog<DialogSignUp>("DialogSignUp", {.OKAction = {&request, &SignUpRequest::Send}}).Initial(avatarId);
}
