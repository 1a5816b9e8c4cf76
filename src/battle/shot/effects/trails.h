#pragma once

#include "engine/scene/object.h"

enum class Trail {
    None,
    Smoke,    // grey puffs
    Fire,     // flames that cool to soot
    Rocket,   // an exhaust flame and a long plume, for what faces its way
    Streak,   // a thin line: bullets, arrows
    Ribbon,   // a broad band
    Sparks,   // a burning fuse
    Sparkle,  // twinkling stars
    Bubbles,  // drops that fall behind
    Mist,     // soft clouds
};

// Fills `trail` with what a shell of that radius leaves behind. Smoke and fire keep their own colours.
void BuildTrail(Object& trail, Trail kind, Color tint, float radius);
