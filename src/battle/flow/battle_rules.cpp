/*
 * Turns how far a tank has been worn down into stars, and the number of cards taken back into its
 * health price.
 */
#include "battle/flow/battle_rules.h"

#include "core/state/shared_info.h"
#include "net/battle_terms.h"

namespace {

int BaseRecoveryPercent(TankType type, const GameConfig& config) {
    switch (type) {
        case TankType::Attacker: return config.RestoreCardDamage_AttackerTank;
        case TankType::Defensive: return config.RestoreCardDamage_DefensiveTank;
        case TankType::Strategic: return config.RestoreCardDamage_StrategicTank;
    }
    return 0;
}

}  // namespace

// The lower limit is tested first, because a percentage under it is under the higher one too.
int RunningStars(float enemyPercent) {
    return enemyPercent < terms::kSecondStarBelowPercent ? 2 : enemyPercent < terms::kFirstStarBelowPercent ? 1 : 0;
}

int FinalStars(float enemyPercent, bool forOpponent) {
    if (IsDestroyed(enemyPercent)) return 3;
    // An opponent standing exactly on the limit gets the second star here, though the running
    // count still gives one.
    return forOpponent && enemyPercent == terms::kSecondStarBelowPercent ? 2 : RunningStars(enemyPercent);
}

int RecoverAmmoDamagePercent(int tankType, int count) {
    const GameConfig& config = SharedInfo::cache.gameConfigs;
    // An unknown tank type has a base of 0, so it pays just the increase for each card.
    return BaseRecoveryPercent(static_cast<TankType>(tankType), config) + count * config.RestoreCardDamageIncrease;
}
