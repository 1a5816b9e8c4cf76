#pragma once

#include <array>

#include "engine/core/math.h"

// Sines and cosines of whole degrees, looked up rather than worked out.
class MyMathf {
public:
    // `input` counts half turns.
    static float Sin(float input) { return SinDegress(ToInt(input * 180)); }
    static float SinDegress(int deg) { return Direction(deg).y; }
    static float CosDegress(int deg) { return Direction(deg).x; }

private:
    static Vec2 Direction(int degrees) {
        static const auto table = [] {
            std::array<Vec2, 360> directions;
            for (int i = 0; i < 360; ++i) directions[i] = Vec2::FromDegrees(static_cast<float>(i));
            return directions;
        }();
        return table[(degrees % 360 + 360) % 360];
    }
};
