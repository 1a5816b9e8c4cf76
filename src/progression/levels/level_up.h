#pragma once

#include "progression/levels/unlock_card.h"

class Button;

// Celebrates a new XP level over whatever screen is open, and turns up the cards that it unlocks.
class XPLevelupController final : public Component {
public:
    // While it is showing, it starts over.
    void Show(int oldLevel, int newLevel);
    void BtnBackground_Click();

    // Called by its clips.
    void _ShowCards();
    void _CloseEnable();
    void _Close();

    float showCardsInterval = 0.25f;
    Ref<Object> cardsPanel;
    Ref<Animator> animator;
    Ref<Button> btnBackground;
    Ref<Label> txtOldLevel, txtNewLevel;
    UnlockCards cards;
    bool isActive = false;

private:
    void Setup() override;

    Sequence RevealCards();
    void Fire(const char* trigger);

    std::vector<Ref<DialogXPLevelsCard>> list;
};
