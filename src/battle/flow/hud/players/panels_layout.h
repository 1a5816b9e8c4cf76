#pragma once

#include "engine/scene/object.h"

class Animator;
class HealthBarController;
class StartBattleCanvas1vs1;

// The two upper corners of a parent that fills the screen: team 1's on the left, team 2's on the right.
struct PlayerPanels {
    HealthBarController& team1;
    HealthBarController& team2;
};
PlayerPanels AddPlayerPanels(Object& top);

// Below the joystick, where it covers no tank on low ground; in a parent that fills the screen.
struct FuelGauge {
    HealthBarController& bar;
    Animator& animator;  // has the bool "Show"
    Object& warning;     // blinks while it is active
};
FuelGauge AddFuelGauge(Object& bottom);

// Hidden, on a canvas of its own below the scene's root.
StartBattleCanvas1vs1& AddVersusScreen(Object& root);
