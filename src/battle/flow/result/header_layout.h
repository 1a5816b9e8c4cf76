#pragma once

#include "engine/scene/object.h"

class Animator;

// The outcome on a winged ribbon, under three stars. Its animator waits for "Init", and reads "Victory", "Defeat",
// "Draw" and "Stars".
Animator& AddResultHeader(Object& parent);
