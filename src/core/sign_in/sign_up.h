#pragma once

#include "engine/core/date_time.h"
#include "ui/dialogs/dialog.h"

class Image;
class InputField;

// Asks a new player for a name, after the first battle. The avatar chosen before can still be changed here.
class DialogSignUp final : public Dialog {
public:
    Ref<InputField> inputFieldName;
    Ref<Button> btnOK;
    Ref<Object> AvatarsPanel;
    Ref<Image> avatarIcon;

    std::string displayName;  // as typed, once accepted
    int avatarId = 0;

    void Initial(int selectedAvatarId);
    void BtnAddAvatar_Click();
    void ChooseAvatar(int id);
    void btnOK_Click();
};

// Tells a new player that the server makes no more accounts for this network just now, and counts down to the moment
// when it will, in `Text`. Then it closes by itself, and its OK action asks again.
class DialogSignUpRefused final : public Dialog {
public:
    void Initial(DateTime until);
    // Closes before the time, without asking again.
    void Finish();
    void FrameStep() override;

private:
    DateTime until_{};
};

// Opens "DialogSignUp", which must be answered, and then has the server create the account. `signedUp` runs once, when
// the new player's id is stored on the device.
void AskToSignUp(int avatarId, Callback<> signedUp);
