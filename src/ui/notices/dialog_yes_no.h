#pragma once

#include "ui/dialogs/dialog.h"

// The general question. Only a yes has any effect.
class DialogYesNo final : public Dialog {
public:
    Ref<Button> YesButton;
    Ref<Button> NoButton;

private:
    void Launch() override;
    void YesButton_Click();
};
