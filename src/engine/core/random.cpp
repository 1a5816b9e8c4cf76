#include "engine/core/random.h"

#include <random>

namespace Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so the ranges are cut by hand.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int low, int high) {
    if (low == high) return low;
    const std::int64_t span = std::int64_t{high} - low;
    const auto offset = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float Value() {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(generator() & kSteps) / kSteps;
}

float Range(float low, float high) {
    return Lerp(low, high, Value());
}

Vec2 InsideUnitCircle() {
    const float distance = std::sqrt(Value());
    return Vec2::FromDegrees(Range(0.f, 360.f)) * distance;
}

}  // namespace Random
