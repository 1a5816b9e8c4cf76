/*
 * Applies the spring's closed-form solution, so for a fixed target two short frames land where one
 * long one would, up to rounding.
 */
#pragma once

#include <cmath>

#include "engine/core/time.h"

// This frame's step of a critically damped spring.
template <class T>
T SmoothDamp(T from, T to, T& velocity, float smoothTime) {
    // `smoothTime` must be above 0.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * Time::Delta());
    const T gap = from - to;
    const T drift = (velocity + gap * stiffness) * Time::Delta();
    velocity = (velocity - drift * stiffness) * decay;
    return to + (gap + drift) * decay;
}
