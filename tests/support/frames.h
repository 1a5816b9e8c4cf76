#pragma once

#include "engine/core/time.h"
#include "engine/scene/world.h"

// Steps the bare world, for tests that need no server. It is shut down after every test.
inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) World::Step(1.0 / Time::TargetFrameRate());
}

inline void RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())));
}
