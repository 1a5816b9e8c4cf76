/*
 * Fills the shared state with a ready-made battle between two players and a deck to fight it with.
 * The tank choice, the guest name and the deck are written first. The battle record is then put
 * together from two player states, the first of which reads the name back from the shared state.
 */
#include "core/sign_in/first_battle.h"

#include "core/state/shared_info.h"
#include "msg/common.h"
#include "ui/text/text.h"

namespace {

constexpr int kStarterTank = 1;
constexpr int kDeck[] = {50, 48, 20};
constexpr int kCardsOfEachAmmo = 7;
constexpr int kHealth = 10;

C_PlayerState Player() {
    // The lookup can come back null. The tank is then a default-constructed one, whose Id and
    // Level go into the battle in place of the starter's.
    const C_TankInfo* row = SharedInfo::cache.FindTank(kStarterTank, 1);
    const C_TankInfo tank = row ? *row : C_TankInfo{};
    return {.DisplayName = SharedInfo::playerInfo.Name,
            .Damage = tank.Damage,
            .Fuel = tank.Fuel,
            .PTFuel = tank.ETFuel,
            .Degree = tank.Degree,
            .Speed = tank.Speed,
            .Health = kHealth,
            .TankId = tank.Id,
            .TankLevel = tank.Level,
            .Team = 1,
            .Id = SharedInfo::playerInfo.PlayerID,
            .Avatar = 99,
            .PositionIndex = 1};
}

C_PlayerState Bot() {
    return {.DisplayName = Text(msg::TutorialEnemyName),
            .Damage = 28,
            .Fuel = 500,
            .PTFuel = 30,
            .Degree = 50,
            .Speed = 100,
            .Health = kHealth,
            .TankId = 50,
            .TankLevel = 1,
            .Team = 2,
            .Id = "AIEnemy",
            .Avatar = 100,
            .Trophy = 2000,
            .IsAI = true,
            .PositionIndex = 1,
            .AmmoShopLevel = 2};
}

}  // namespace

void InitialBattleData() {
    using namespace SharedInfo;
    profileData.SelectedTankId = kStarterTank;
    profileData.SelectedTankLevel = 1;
    // Has to be written before Player() runs below, which takes the display name from here.
    playerInfo.Name = Text(msg::GuestName);

    // Emptied first, so that a second call does not double the deck: it stays at three kinds of
    // seven cards, 21 in all.
    bullets.clear();
    playerInfo.PlayerAmmoes.clear();
    for (const int ammoId : kDeck) {
        bullets.emplace_back().bltID = ammoId;
        playerInfo.PlayerAmmoes.push_back({.AmmoId = ammoId, .ResourceCount = kCardsOfEachAmmo, .Level = 1});
    }

    battleData.players = {Player(), Bot()};
    battleData.playersCount = 2;
    battleData.BackgroundId = 1;
    battleData.MapId = 0;
    battleData.team = 1;
}
