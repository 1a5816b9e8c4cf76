#pragma once

#include "ui/dialogs/dialog.h"

// The box that drops down from the main menu's menu button: settings, inbox and contact.
class DialogBoxSubMenu final : public Dialog {
public:
    Ref<Button> btnSettings;
    Ref<Button> btnMessages;
    Ref<Button> btnAbout;

private:
    void Launch() override;
};
