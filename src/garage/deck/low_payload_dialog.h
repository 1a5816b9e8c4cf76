#pragma once

#include "ui/dialogs/dialog.h"

// Asks whether the player really means to fight with a half-empty tank. Only its two buttons close it.
class DialogLowPayload final : public Dialog {
public:
    Ref<Button> btnOk, btnEdit;

    void Setup() override;
};
