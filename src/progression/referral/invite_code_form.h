#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Button;
class InputField;
class TutorialGiftController;

// The field in which a new player enters the code of whoever invited them, and the reward for doing so.
class InviteCodeForm final : public Component {
public:
    Ref<InputField> inputCode;
    Ref<Button> btnSend;
    Ref<TutorialGiftController> gemGift, metalGift;

    // `paid`: the reward is of a kind that the wallet takes when its icons land.
    Callback<bool /*paid*/> accepted;

private:
    void Launch() override;

    void btnSendCode_Click();
    void EnableBtnSendCode();
    void setReferIdComplete(const std::string& status);
};
