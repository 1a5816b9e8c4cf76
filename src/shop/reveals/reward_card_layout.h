#pragma once

#include "shop/reveals/reward_templates.h"
#include "ui/kit/theme.h"

enum class RewardCardUse {
    FromChest,  // flies out of the chest below it
    Alone,      // with the player's progress under it
    Total,      // a small cell of a chest's totals
};

RewardTemplates RewardCards(RewardCardUse use);

// How far under the place of its cards a chest's opening lies.
inline constexpr float kChestDepth = 330;

// A hidden flash with flying stars, which goes off when it is activated. A grand one adds confetti.
Object& AddBurst(Object& parent, Color color, bool grand);
