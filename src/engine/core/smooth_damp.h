#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"

// One frame of a spring that brings a number or a point to its target in about `seconds`, without swinging. The caller
// keeps `velocity` from frame to frame.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float seconds) {
    const float stiffness = 2 / std::max(seconds, 1e-4f);
    const float decay = std::exp(-stiffness * Time::Delta());
    const T gap = current - target;
    const T drift = (velocity + gap * stiffness) * Time::Delta();
    velocity = (velocity - drift * stiffness) * decay;
    return target + (gap + drift) * decay;
}
