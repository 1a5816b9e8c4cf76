/*
 * Reduces the owned tanks to their levels and passes these to the shared price rule with the two
 * configured factors.
 */
#include "garage/upgrade/catch_up_discount.h"

#include "core/state/game_config.h"
#include "garage/tanks/tank_records.h"
#include "net/player_terms.h"

float GetPriceMultiplier(const std::vector<C_PlayerTank>& owned, int tankLevel, const GameConfig& config) {
    std::vector<int> levels;
    // One entry per tank, repeats included: tanks at levels 3, 5 and 5 give three entries.
    for (const C_PlayerTank& tank : owned) levels.push_back(tank.Level);
    return terms::CatchUpShare(levels, tankLevel, config.TankLevelupDiscountMul1, config.TankLevelupDiscountMul2);
}
