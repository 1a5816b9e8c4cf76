#pragma once

#include "engine/scene/object.h"

class AimingControll;
class Animator;
class BattleTouchController;
class MoveJoystick;
class PlayerAim;
class TankController;

// The joystick's middle on the screen, under the tutorial's spotlight.
inline constexpr Vec2 kJoystickPlace{265, 180};

struct BattleControls {
    MoveJoystick& moveJoystick;
    BattleTouchController& touchController;
    PlayerAim& aim;
    AimingControll& aimingPanel;
    Animator& powerAngleAnimator;  // of the read-out that is put at the tank; it has the bool "Show"
};

// Everything the player drives and aims with, in the world and on a canvas of its own below the scene's root.
BattleControls BuildBattleControls(Object& root);

// Gives a tank the dotted preview of its shot. Call it before the tank's first frame.
void AddAimAssist(TankController& tank);
