#pragma once

#include <string>

#include "engine/scene/object.h"

// The template of a battle tank, with a `TankController` on its root. It brings its own effects and damage numbers.
// A skin that is empty or cannot be had gives the plain model.
Template BattleTank(int tankId, int level = 1, std::string skin = {});
