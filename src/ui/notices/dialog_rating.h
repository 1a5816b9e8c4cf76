#pragma once

#include "ui/dialogs/dialog.h"

// Asks the player to rate the game in the store.
class DialogRateCafeBazaar final : public Dialog {
public:
    Ref<Button> OkButton;
    Ref<Label> txtDescription;
    Ref<Label> txtButton;

private:
    void Launch() override;
    void YesButton_Click();
};
