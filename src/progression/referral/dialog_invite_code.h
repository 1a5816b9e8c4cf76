#pragma once

#include "ui/dialogs/dialog.h"

class InviteCodeForm;
class TutorialGiftController;

// Asks a player who has just finished the tutorial for an inviter's code. Only its own buttons close it.
class DialogInvitionCode final : public Dialog {
public:
    Ref<InviteCodeForm> form;
    Ref<Button> btnCancel;

    void Initial(Ref<TutorialGiftController> gemGift, Ref<TutorialGiftController> metalGift);

private:
    void Leave();
};
