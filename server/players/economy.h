#pragma once

#include <string>

#include "server/players/player.h"

// The wallet, experience, trophies and inbox of a player. Every family pays and rewards through these.
namespace server {

class World;

// One that no account has.
std::string NewDisplayId(World& world);

// A new account as it leaves the sign-up dialog.
Player& CreatePlayer(World& world, const std::string& name, int avatar);

void GrantMetal(Player& player, int amount);  // up to what the counter can show
void GrantGems(Player& player, int amount);
// Whether the counter can take this much more. A purchase that it would cut is refused whole; a gift may stop at the
// top.
bool HasRoomForMetal(const Player& player, int amount);

// Each takes all or nothing, and says which.
[[nodiscard]] bool SpendMetal(Player& player, int price);
[[nodiscard]] bool SpendGems(Player& player, int price);
// What the metal does not cover is paid in gems.
[[nodiscard]] bool SpendMetalOrGems(const World& world, Player& player, int price);

// A new level brings its tanks and its buildings.
void GrantXp(World& world, Player& player, int amount);
int LevelOf(const World& world, const Player& player);

// Never below 0.
void ChangeTrophies(Player& player, int change);
int ArenaOf(const World& world, const Player& player);

// Battles pay metal only so many times a day. Taking one fails when today's are used up.
int BattleMetalRewardsToday(const World& world, const Player& player);
[[nodiscard]] bool TakeBattleMetalReward(const World& world, Player& player);

// Dates the entry. A full inbox loses its oldest message, but never a gift.
void SendToInbox(const World& world, Player& player, InboxEntry entry);

}  // namespace server
