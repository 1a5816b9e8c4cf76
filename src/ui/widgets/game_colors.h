#pragma once

#include "engine/core/math.h"

// The colours of a leaderboard's special rows.
namespace GameColors {
inline constexpr Color FirstPlace = Color::Hex(0xffd600);
inline constexpr Color SecondPlace = Color::Hex(0xb2b6b6);
inline constexpr Color ThirdPlace = Color::Hex(0xe99b11);
inline constexpr Color OwnRow = Color::Hex(0x63602d);
}  // namespace GameColors
