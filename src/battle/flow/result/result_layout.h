#pragma once

#include "engine/scene/object.h"

class BattleResultController;

// Hidden, on a canvas of its own below the scene's root.
BattleResultController& AddResultScreen(Object& root);

// The template of a `BattleReward`.
void BuildBattleReward(Object& root);
