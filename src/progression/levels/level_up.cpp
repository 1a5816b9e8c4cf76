/*
 * Plays the level-up popup as a chain between code and clips. Show deals the cards hidden and
 * fires the Show clip, whose events call _ShowCards and later _CloseEnable. Only then can a tap
 * fire Hide, whose clip calls _Close.
 */
#include "progression/levels/level_up.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/sound/sfx_manager.h"

void XPLevelupController::Setup() {
    btnBackground->onClick.Add(this, &XPLevelupController::BtnBackground_Click);
}

void XPLevelupController::Show(int oldLevel, int newLevel) {
    // A running RevealCards loops over list across its waits, so it must stop before list is
    // replaced below.
    StopAllSequences();
    cardsPanel->DestroyChildren();
    btnBackground->interactable = false;
    OverlapUiSound("xpLevelup");
    txtOldLevel->text = std::to_string(oldLevel);
    txtNewLevel->text = std::to_string(newLevel);
    object().SetActive(true);
    isActive = true;
    list = cards.Deal(*cardsPanel, newLevel, true, true);
    Fire("Show");
}

void XPLevelupController::BtnBackground_Click() {
    btnBackground->interactable = false;
    Fire("Hide");
}

void XPLevelupController::Fire(const char* trigger) {
    // Clearing both triggers first keeps an unused one from firing later.
    animator->ResetTrigger("Show");
    animator->ResetTrigger("Hide");
    animator->SetTrigger(trigger);
}

void XPLevelupController::_ShowCards() {
    Start(RevealCards());
}

Sequence XPLevelupController::RevealCards() {
    for (const auto& card : list) {
        card->Show();
        co_await Seconds(showCardsInterval);
    }
}

void XPLevelupController::_CloseEnable() {
    btnBackground->interactable = true;
}

void XPLevelupController::_Close() {
    isActive = false;
    object().SetActive(false);
}
