#pragma once

#include <array>

#include "ui/dialogs/dialog.h"

// Explains one rule of a battle, which stands still until the player has pressed OK.
class DialogTutorialRecoverAmmo : public Dialog {
public:
    Ref<Button> btnOK;

    void Initial();
};

// Congratulates the player at the end of the tutorial. Its button hands over the gift.
class DialogTutorialCompleteGift final : public DialogTutorialRecoverAmmo {
public:
    static constexpr int kGems = 200;

    Ref<Label> txtGemValue;

    void Initial();
};

// The first thing a new player sees: four faces, one of which must be picked.
class DialogTutorialSelectAvatar final : public Dialog {
public:
    static constexpr std::array kAvatars{1, 5, 9, 12};

    std::array<Ref<Button>, kAvatars.size()> btnAvatars;
    int selectedAvatarIndex = -1;

private:
    void Setup() override;
};
