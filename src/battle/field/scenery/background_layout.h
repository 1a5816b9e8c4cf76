#pragma once

#include "engine/scene/object.h"

// An arena's background scene: a painted backdrop and the things that move in front of it. Its object "BattleBack" has
// the entrance clip "BattleBackStart".
void BuildBackground(Object& root, int arena);

// Registers the scene of every arena under its `BackgroundSceneName`.
void RegisterBackgroundScenes();
