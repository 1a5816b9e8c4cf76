#include "battle/flow/battle_rules.h"

#include "core/state/shared_info.h"

namespace {

constexpr float kFirstStarPercent = 66;
constexpr float kSecondStarPercent = 33;

int BaseRecoveryPercent(TankType type, const GameConfig& config) {
    switch (type) {
        case TankType::Attacker: return config.RestoreCardDamage_AttackerTank;
        case TankType::Defensive: return config.RestoreCardDamage_DefensiveTank;
        case TankType::Strategic: return config.RestoreCardDamage_StrategicTank;
    }
    return 0;
}

}  // namespace

int RunningStars(float enemyPercent) {
    return enemyPercent < kSecondStarPercent ? 2 : enemyPercent < kFirstStarPercent ? 1 : 0;
}

int FinalStars(float enemyPercent, bool forOpponent) {
    if (IsDestroyed(enemyPercent)) return 3;
    return forOpponent && enemyPercent == kSecondStarPercent ? 2 : RunningStars(enemyPercent);
}

int RecoverAmmoDamagePercent(int tankType, int count) {
    const GameConfig& config = SharedInfo::cache.gameConfigs;
    return BaseRecoveryPercent(static_cast<TankType>(tankType), config) + count * config.RestoreCardDamageIncrease;
}
