/*
 * Wires the buttons of the tutorial's dialogs, which hold PreventExit until the player presses
 * one.
 */
#include "tutorial/dialogs/dialogs.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"

void DialogTutorialRecoverAmmo::Initial() {
    PreventExit = true;
    btnOK->onClick.Add(this, [this] {
        PreventExit = false;
        OkButton_Click();
    });
}

void DialogTutorialCompleteGift::Initial() {
    DialogTutorialRecoverAmmo::Initial();
    txtGemValue->text = std::to_string(kGems);
}

void DialogTutorialSelectAvatar::Setup() {
    PreventExit = true;
    for (std::size_t i = 0; i < kAvatars.size(); ++i) {
        btnAvatars[i]->onClick.Add(this, [this, i] {
            // Stored before OkButton_Click, so whatever that sets off finds the chosen avatar's id
            // and not the initial -1.
            selectedAvatarIndex = kAvatars[i];
            PreventExit = false;
            OkButton_Click();
        });
    }
    Dialog::Setup();
}
