#pragma once

#include "engine/scene/object.h"

class BattleDeckManager;

// The cards, the rage bar and the fire button, along the lower edge of a parent that fills the screen.
BattleDeckManager& AddHand(Object& bottom);
