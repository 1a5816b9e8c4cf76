#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

// The one random source of the process. The same seed gives the same game.
namespace Random {

void Seed(std::uint64_t seed);

// From `low` up to, but not including, `high`; `low` when the two are equal.
int Range(int low, int high);
// From `low` to `high`, both included.
float Range(float low, float high);
// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

// Any element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
