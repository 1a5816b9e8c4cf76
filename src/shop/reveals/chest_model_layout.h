#pragma once

#include "core/enums.h"

class Object;

// The chest of a reveal. It drops into the middle of the screen and rattles there; opening it throws the lid off and
// sends it down, out of the cards' way.
void BuildChestModel(Object& root, ChestType kind);
