#pragma once

#include "engine/scene/component.h"

class Button;
class Dropdown;
class InputField;
class InputManager;

// For trying weapons and phases by hand. They are in a battle only on a device that carries the developer's marker.
//
// Keys: V starts the battle, X stops and restarts the clock, N burns the selected card, M takes a card back and Z
// shields the enemy.
class DeveloperControls final : public Component {
public:
    static bool AreSwitchedOn();

    void btnTestFire_Click();
    void drpTesGameMode_Change(int entry);
    void btnTestVictory_Click();

    Ref<InputManager> battle;
    Ref<InputField> txtTestBulletId;
    Ref<Dropdown> drpTesGameMode;
    Ref<Button> btnTestFire, btnTestVictory, btnTestDefeat;
    int testAmmoLevel = 1;

    void Launch() override;
    void FrameStep() override;
};
