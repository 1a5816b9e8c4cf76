/*
 * Picks ammo, decks and bot battles from the tutorial step. TutorialAmmo and TutorialDeck both
 * rely on HasFullDeck, so they lend at the same steps and return nullopt at others. The rows of
 * kBots decide which steps have a scripted battle. Ask HasScriptedBattle before calling
 * SetUpScriptedBattle, which writes both players into SharedInfo::battleData.
 */
#include "garage/deck/tutorial_decks.h"

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "msg/common.h"
#include "msg/deck.h"
#include "tutorial/steps.h"
#include "ui/text/text.h"

namespace {

constexpr int kStarterAmmo[] = {5, 10, 12, 54};
constexpr int kFirstChestAmmo[] = {2, 7, 27, 9, 65, 66, 67, 3, 33};
constexpr int kUpgradedAmmo = 12;

struct ScriptedBot {
    int step;
    const char* id;
    MessageId name;
    int avatar, tank, health, fuel, climb, speed;
};

// The numbers follow the field order, so Dravok has avatar 98, tank 51 and 3000 health, with no
// fuel, climb or speed. Opponent copies climb into Degree.
constexpr ScriptedBot kBots[] = {
    {step::MovementBattle, "Dravok", msg::SecondTutorialEnemy, 98, 51, 3000, 0, 0, 0},
    {step::RageBattle, "Enemy", msg::TutorialEnemyName, 100, 50, 2500, 200, 55, 500},
    {step::LastBattle, "Belum", msg::LastTutorialEnemy, 97, 1, 2500, 200, 55, 500},
};

bool HasFullDeck(int tutorialStep) {
    return tutorialStep == step::RageBattle || tutorialStep == step::AmmoUpgrade || tutorialStep == step::LastBattle;
}

C_PlayerState PlayerIn(const C_TankInfo& tank) {
    C_PlayerState player;
    player.Team = 1;
    player.Damage = tank.Damage;
    player.Degree = tank.Degree;
    player.Fuel = tank.Fuel;
    player.Health = tank.MaxHealth;
    player.PTFuel = tank.ETFuel;
    player.Speed = tank.Speed;
    player.TankId = tank.Id;
    player.TankLevel = tank.Level;
    player.Avatar = SharedInfo::profileData.AvatarId;
    player.DisplayName = SharedInfo::playerInfo.Name;
    player.Id = SharedInfo::playerInfo.PlayerID;
    player.PositionIndex = 1;
    return player;
}

C_PlayerState Opponent(const ScriptedBot& row) {
    C_PlayerState bot;
    bot.Team = 2;
    bot.IsAI = true;
    bot.Id = row.id;
    bot.DisplayName = Text(row.name);
    bot.Avatar = row.avatar;
    bot.TankId = row.tank;
    bot.TankLevel = 1;
    bot.Health = row.health;
    bot.Fuel = row.fuel;
    bot.Degree = row.climb;
    bot.Speed = row.speed;
    bot.PositionIndex = 1;
    return bot;
}

}  // namespace

// MovementBattle gets the four starters. The full-deck steps get those and the nine from the
// chest, thirteen records in all.
std::optional<std::vector<C_PlayerAmmo>> TutorialAmmo(int tutorialStep) {
    if (tutorialStep != step::MovementBattle && !HasFullDeck(tutorialStep)) return std::nullopt;
    std::vector<C_PlayerAmmo> owned;
    for (const int id : kStarterAmmo) owned.push_back({.AmmoId = id, .Level = 1});
    if (tutorialStep == step::MovementBattle) return owned;

    for (const int id : kFirstChestAmmo) owned.push_back({.AmmoId = id, .Level = 1});
    // Taken after the last push_back, since growing the vector could move the records and leave
    // this reference dangling. The lookup is not checked for null, so kUpgradedAmmo has to stay in
    // one of the two lists above.
    C_PlayerAmmo& lesson = *FindBy(owned, &C_PlayerAmmo::AmmoId, kUpgradedAmmo);
    if (tutorialStep == step::AmmoUpgrade) lesson.ResourceCount = 4;
    // Replaces the whole record: ammo 12 is now level 2 with 2 resources, and other fields return
    // to their defaults.
    if (tutorialStep == step::LastBattle) lesson = {.AmmoId = kUpgradedAmmo, .ResourceCount = 2, .Level = 2};
    return owned;
}

std::optional<std::vector<int>> TutorialDeck(int tutorialStep, int tankId) {
    if (tutorialStep == step::MovementBattle) return std::vector{5, 10, 12};
    if (!HasFullDeck(tutorialStep)) return std::nullopt;
    // Each of these decks has ten ids, all among the thirteen that TutorialAmmo lends. Change the
    // lists together, or a deck could name ammo that the player was not lent.
    if (tankId == 1) return std::vector{5, 3, 12, 54, 10, 27, 33, 65, 66, 67};
    if (tankId == 3) return std::vector{5, 3, 12, 54, 10, 7, 9, 65, 66, 33};
    return std::vector{5, 3, 12, 54, 10, 7, 2, 33, 65, 67};
}

bool HasScriptedBattle(int tutorialStep) {
    return FindBy(kBots, &ScriptedBot::step, tutorialStep) != nullptr;
}

void SetUpScriptedBattle(int tutorialStep, const C_TankInfo& tank) {
    BattleDatas& battle = SharedInfo::battleData;
    // The row is dereferenced unchecked, so the step must be one that HasScriptedBattle accepts.
    battle.players = {PlayerIn(tank), Opponent(*FindBy(kBots, &ScriptedBot::step, tutorialStep))};
    battle.playersCount = 2;
    battle.BackgroundId = 1;
    battle.MapId = 7;
    // The same side as the Team that PlayerIn sets; the bot is on 2.
    battle.team = 1;
}
