/*
 * Wires up the invite-code dialog: Initial sets PreventExit, and Leave, reached through btnCancel
 * or after a delay once a paid code is accepted, clears it before closing.
 */
#include "progression/referral/dialog_invite_code.h"

#include "engine/ui/button.h"
#include "progression/referral/invite_code_form.h"
#include "ui/rewards/credits.h"

void DialogInvitionCode::Initial(Ref<TutorialGiftController> gemGift, Ref<TutorialGiftController> metalGift) {
    PreventExit = true;
    form->gemGift = std::move(gemGift);
    form->metalGift = std::move(metalGift);
    form->accepted.Bind(this, [this](bool paid) {
        // The delay gives the reward's icons time to fly before the window goes.
        if (paid) Invoke("Leave", kFlightSeconds, &DialogInvitionCode::Leave);
    });
    btnCancel->onClick.Add(this, &DialogInvitionCode::Leave);
}

void DialogInvitionCode::Leave() {
    PreventExit = false;
    Close();
}
