// Where a tank calls on its bot.

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/weapons/weapon_table.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kMostCards = 12;  // that the loadout is counted up to
constexpr float kAutoAimSeconds = 2;
constexpr int kAimTries = 3;

}  // namespace

void TankController::SetEnemy(TankController& enemy) {
    AI->enemy = enemy;
}

void TankController::Shot(int bulletIndex, int ammoLevel) {
    const int level = std::max(ammoLevel, 1);
    if (!TraitsOf(bulletIndex).autoAims) return Fire(bulletIndex, level);
    AI->Target(turnNumber, true, kAimTries);
    AI->enemy->ShowEffector(TankEffector::Target);
    Start(DelayShot(bulletIndex, kAutoAimSeconds, level));
}

void TankController::TestShot() {
    AI->Shot();
}

int TankController::GetPlayerBulletCount() {
    const auto cards = std::ranges::count_if(SharedInfo::bullets, [](const auto& ammo) { return ammo.bltID >= 0; });
    return std::min(static_cast<int>(cards), kMostCards);
}

void TankController::LetBotMove() {
    AIBulletId = -1;
    AI->ground = TerrainManager::vertices;
    if (!EnableAI || Lock_Move()) return;
    if (TutorialManager::IsAt(moment::BotStandsStill) && GetPlayerBulletCount() == turnNumber + 1) return;
    AI->Move(turnNumber);
}

void TankController::LetBotAim() {
    if (!EnableAI) return;
    if (Lock_Target()) return PickCardWhileLocked();
    AI->Target(turnNumber, false, kAimTries);
}

// A bot that cannot aim plays a card that needs no aim, or any card if holding fire once more would lose the battle.
void TankController::PickCardWhileLocked() {
    const std::vector<int>& deck = AI->tankDeck;
    const int* card = FindIf(deck, [](int id) { return TraitsOf(id).needsNoAim; });
    const bool mustFire = notShootedCount >= SharedInfo::cache.gameConfigs.NoFireThreshold - 1;
    if (!card && mustFire && !deck.empty()) card = &Random::Pick(deck);
    if (!card) return;

    AIBulletId = *card;
    AI->UseCard(*card);
    AIAimCompleted = true;
}
