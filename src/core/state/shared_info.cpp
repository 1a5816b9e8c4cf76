/*
 * Holds the state shared by all scenes and gives it its starting values: a guest with a few ammo
 * kinds, a test deck and a two-player test battle, enough to open a battle before any server has
 * answered. The same helpers build these values at program start and again in the restart handler.
 * The variables are initialised in the order they stand here, which matters where one reads
 * another.
 */
#include "core/state/shared_info.h"

#include "engine/core/lists.h"
#include "engine/core/restart.h"

namespace {

constexpr int kStartingAmmoKinds = 7;
constexpr int kStartingCards = 7;
constexpr int kTestDeckSize = 6;

PlayerInformation Guest() {
    PlayerInformation guest;
    guest.Name = "مهمان";
    guest.PlayerID = "TestPlayerId";
    return guest;
}

// Ids 0 to 5, all among the ids 0 to 6 that a new PlayerInformation owns. A deck larger than
// kStartingAmmoKinds would hold ammo the guest lacks.
std::vector<GameBullet> TestDeck() {
    std::vector<GameBullet> deck;
    for (int id = 0; id < kTestDeckSize; ++id) deck.push_back({.bltID = id});
    return deck;
}

// The Id equals the guest's PlayerID and the Team equals BattleDatas::team, so this entry is the
// local player in the test battle.
C_PlayerState TestPlayer() {
    return {.DisplayName = "Me",
            .Damage = 30,
            .Fuel = 500,
            .PTFuel = 180,
            .Degree = 90,
            .Speed = 500,
            .Health = 500,
            .TankId = 8,
            .TankLevel = 1,
            .Team = 1,
            .Id = "TestPlayerId",
            .Avatar = 9,
            .PositionIndex = 2,
            .ExpLevel = 1,
            .Arena = 1,
            .achivementMedals = {"IP_1"}};
}

C_PlayerState TestEnemy() {
    return {.DisplayName = "AIEnemy",
            .Fuel = 300,
            .PTFuel = 150,
            .Degree = 65,
            .Speed = 500,
            .Health = 500,
            .TankId = 4,
            .TankLevel = 2,
            .Team = 2,
            .Id = "TestEnemyId",
            .Avatar = 12,
            .Trophy = 100,
            .IsAI = true,
            .ExpLevel = 1,
            .Arena = 1,
            .achivementMedals = {"IP_1"}};
}

}  // namespace

// Every new record starts with ammo ids 0 to 6, seven cards each at level 1, so code that fills
// PlayerAmmoes from elsewhere must replace these rows, not append to them.
PlayerInformation::PlayerInformation() {
    for (int id = 0; id < kStartingAmmoKinds; ++id) {
        PlayerAmmoes.push_back({.AmmoId = id, .ResourceCount = kStartingCards, .Level = 1});
    }
}

C_PlayerAmmo* PlayerInformation::FindAmmo(int ammoId) {
    return FindBy(PlayerAmmoes, &C_PlayerAmmo::AmmoId, ammoId);
}

C_PlayerTank* PlayerInformation::FindTank(int tankId) {
    return FindBy(PlayerTanks, &C_PlayerTank::TankId, tankId);
}

int PlayerInformation::AmmoLevel(int ammoId) const {
    const C_PlayerAmmo* owned = FindBy(PlayerAmmoes, &C_PlayerAmmo::AmmoId, ammoId);
    return owned ? owned->Level : 1;
}

BattleDatas::BattleDatas() : players{TestPlayer(), TestEnemy()} {}

namespace SharedInfo {

std::string ShopSceneScrollTo;
std::string MainMenuStartPage;
int TankShopScrollToTankId = -1;
int AmmoShopScrollToBulletId = -1;

PlayerInformation playerInfo = Guest();
std::vector<GameBullet> bullets = TestDeck();
Cache cache;
BattleDatas battleData;
MenuData menuData;
Resource resources;
GameSettings settings;
ProfileData profileData;
// Must stay below settings, whose DefaultHost it copies; a later change to DefaultHost does not
// reach it.
std::string IP = settings.DefaultHost;
std::string InsideIP;
SelectWeapons selectWeapons;
PlayerClan playerClan;
std::vector<TutorialGift> TutorialGifts;

// Repeats the starting value of each variable above, so a new one needs a line here too, or it
// carries the last run's value into the next. IP again follows settings, to copy the fresh
// default.
const ResetOnRestart reset([] {
    ShopSceneScrollTo = MainMenuStartPage = "";
    TankShopScrollToTankId = AmmoShopScrollToBulletId = -1;
    playerInfo = Guest();
    bullets = TestDeck();
    cache = {};
    battleData = {};
    menuData = {};
    resources = {};
    settings = {};
    profileData = {};
    IP = settings.DefaultHost;
    InsideIP.clear();
    selectWeapons = {};
    playerClan = {};
    TutorialGifts = {};
});

// Returns a copy, so changing the result leaves the TutorialGifts table as it was.
TutorialGift GetTutorialGift(int stepId) {
    const TutorialGift* gift = FindBy(TutorialGifts, &TutorialGift::StepId, stepId);
    return gift ? *gift : TutorialGift{};
}

}  // namespace SharedInfo
