#pragma once

#include "engine/scene/object.h"

inline constexpr Vec2 kBattleCardSize{100, 136};
// How large a card is while it lies on a pile, and the rage card at its rest place.
inline constexpr float kPileScale = 0.52f;
inline constexpr float kRageRestScale = 0.82f;

// The template of a `BattleCard`: face down on its pile until it is dealt.
void BuildBattleCard(Object& root);
// The rage card lies face up all the time, and wakes when there is enough rage.
void BuildRageCard(Object& root);
