/*
 * Feeds a tank's figures into four bars, so that tanks can be compared by the length of their
 * bars. Health, damage and fuel are scaled to the highest value among all rows of the cached
 * catalogue, and the climb to a fixed 90.
 */
#include "garage/upgrade/stat_bars.h"

#include "core/state/shared_info.h"
#include "menu/bars/progress_bars.h"

namespace {

constexpr int kSmallestScale = 10;
constexpr int kSteepestClimb = 90;

int BestOf(int C_TankInfo::*figure) {
    // Starting from 10 keeps the scale above zero even with an empty catalogue. Rows of 500, 800
    // and 1200 give 1200.
    int best = kSmallestScale;
    for (const C_TankInfo& row : SharedInfo::cache.AllTanks) best = std::max(best, row.*figure);
    return best;
}

void Set(TwoPartBarController& bar, int value, int next, int max) {
    bar.Max = static_cast<float>(max);
    bar.Value = static_cast<float>(value);
    bar.NextLevelValue = static_cast<float>(next);
}

}  // namespace

// Without a next level, 0 is passed as the next value.
void TankStatBars::Show(const C_TankInfo& row, const C_TankInfo* next) const {
    Set(*health, row.MaxHealth, next ? next->MaxHealth : 0, BestOf(&C_TankInfo::MaxHealth));
    Set(*damage, row.Damage, next ? next->Damage : 0, BestOf(&C_TankInfo::Damage));
    Set(*fuel, row.Fuel, next ? next->Fuel : 0, BestOf(&C_TankInfo::Fuel));
    Set(*enginePower, row.Degree.Get(), next ? next->Degree.Get() : 0, kSteepestClimb);
}
