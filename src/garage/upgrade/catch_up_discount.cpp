#include "garage/upgrade/catch_up_discount.h"

#include <algorithm>

#include "core/state/game_config.h"
#include "engine/core/math.h"
#include "garage/tanks/tank_records.h"

float GetPriceMultiplier(const std::vector<C_PlayerTank>& owned, int tankLevel, const GameConfig& config) {
    const auto ahead = std::ranges::count_if(owned, [&](const C_PlayerTank& tank) { return tank.Level > tankLevel; });
    if (ahead >= 2) return config.TankLevelupDiscountMul1;
    return ahead == 1 ? config.TankLevelupDiscountMul2 : 1;
}

int DiscountedPrice(int metal, float multiplier) {
    return CeilToInt(multiplier * static_cast<float>(metal));
}

int DiscountPercent(float multiplier) {
    return CeilToInt((1 - multiplier) * 100);
}
