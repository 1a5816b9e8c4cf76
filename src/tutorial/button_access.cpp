/*
 * Decides whether a control may act at the current moment of the tutorial. Check reads the step
 * and sub-step from TutorialManager and looks for a matching row in a fixed table; the other
 * functions add the visible and audible refusal. Nothing is stored here, so an answer holds only
 * for the moment of the call.
 */
#include "tutorial/button_access.h"

#include <algorithm>

#include "msg/common.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

using enum AccessName;

// A control that may act during a run of sub-steps.
struct Access {
    int step;
    // Both ends are included, so 4 to 4 is a single sub-step.
    int firstSubStep;
    int lastSubStep;
    AccessName control;
};

// The sub-steps are the screens' own, some of which count past the end of the director's script.
constexpr Access kAccesses[] = {
    {step::FirstBattle, 4, 4, battleChangeAim},
    {step::FirstBattle, 5, 6, battleChangeAmmo},
    {step::FirstBattle, 6, 6, battleFireBtn},

    {step::BuildGarage, 1, 1, menuTankShop},
    {step::BuildGarage, 5, 5, menuStorage},

    {step::ChooseTank, 0, 0, menuTankShop},
    {step::ChooseTank, 2, 2, dialogTankShopOKbtn},
    {step::ChooseTank, 3, 3, tankShopExitBtn},

    {step::MovementBattle, 0, 1, menuBattleBtn},
    {step::MovementBattle, 3, 3, tankShopScroll},
    {step::MovementBattle, 4, 4, tankShopBuybtn},
    {step::MovementBattle, 7, 10, battleFireBtn},
    {step::MovementBattle, 10, 10, battleChangeAim},
    {step::MovementBattle, 10, 10, battleChangeAmmo},

    {step::RageBattle, 0, 2, menuBattleBtn},
    {step::RageBattle, 7, 7, battleFireBtn},
    {step::RageBattle, 7, 7, battleChangeAim},
    {step::RageBattle, 7, 7, battleChangeAmmo},

    {step::SecondChest, 1, 1, menuOil},
    {step::SecondChest, 5, 5, menuOil},
    {step::SecondChest, 7, 7, menuOil},

    {step::AmmoUpgrade, 0, 0, menuBattleBtn},

    {step::LastBattle, 0, 0, menuBattleBtn},
    {step::LastBattle, 1, 1, battleFireBtn},
    {step::LastBattle, 1, 1, battleChangeAim},
    {step::LastBattle, 1, 1, battleChangeAmmo},

    {step::MetalCollector, 0, 0, menuMetal},
    {step::MetalCollector, 2, 2, menuMetal},
    {step::MetalCollector, 4, 4, menuStorage},

    {step::Completion, 0, 0, menuBattleBtn},
    {step::Completion, 4, 4, menuMetal},
};

}  // namespace

bool CheckButtonAccess::Check(AccessName ButtonName) {
    const int current = TutorialManager::StepNumber();
    const int subStep = TutorialManager::SubStepNumber();
    // The comparison relies on the steps being numbered in order, with Completion the last that is
    // gated.
    if (current > step::Completion || current == step::None) return true;
    // One matching row is enough. In FirstBattle at sub-step 6 the fire button (6 to 6) and the
    // ammo change (5 to 6) pass, while aiming (4 to 4) is refused. A control without a row, such
    // as menuAmmoShop or other, stays shut for the whole tutorial.
    return std::ranges::any_of(kAccesses, [&](const Access& access) {
        return access.control == ButtonName && access.step == current && access.firstSubStep <= subStep &&
               subStep <= access.lastSubStep;
    });
}

bool CheckButtonAccess::CheckOrToast(AccessName ButtonName) {
    // An allowed control returns before the toast, so asking has no visible effect.
    if (Check(ButtonName)) return true;
    Toast(msg::LockedForNow);
    return false;
}

bool CheckButtonAccess::CheckOrScold(AccessName ButtonName) {
    if (Check(ButtonName)) return true;
    Scold();
    return false;
}

void CheckButtonAccess::Scold() {
    Toast(msg::LockedForNow);
    PlayUiSound("cancel");
}
