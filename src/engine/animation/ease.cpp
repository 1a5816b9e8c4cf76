#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

// Four arcs of one parabola, each half as long and a quarter as high as the one before.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    const float x = (1 - t) * kSpan;
    float centre = 0;
    float reach = 1;
    for (int arc = 0; arc < 3 && x > centre + reach; ++arc) {
        centre += reach * 1.5f;
        reach /= 2;
    }
    return reach * reach - (x - centre) * (x - centre);
}

// The "In" curve of each family, in the order of `Ease`. The other two are its reflections.
constexpr std::array<float (*)(float), 10> kInCurves = {
    [](float t) { return 1 - std::cos(t * kHalfTurn / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    Expo,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    enum Form { In, Out, InOut, Forms };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = kInCurves.at(index / Forms);
    if (index % Forms == In) return curve(t);
    if (index % Forms == Out) return 1 - curve(1 - t);
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}
