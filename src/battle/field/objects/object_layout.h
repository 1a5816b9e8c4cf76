#pragma once

#include <vector>

#include "engine/scene/object.h"

// The things that a map can place, in the order of the numbers that map files use.
const std::vector<Template>& BattleObjectTemplates();
