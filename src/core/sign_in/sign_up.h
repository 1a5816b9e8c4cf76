#pragma once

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

// Opens "DialogSignUp", which must be answered, and then has the server create the account. `signedUp` runs once, when
// the new player's id is stored on the device.
void AskToSignUp(int avatarId, Callback<> signedUp);
