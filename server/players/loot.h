#pragma once

#include <map>
#include <vector>

#include "net/json.h"
#include "server/players/player.h"
#include "server/tables/tables.h"

namespace server {

class World;

// What came out of one chest.
struct Loot {
    int metal = 0;
    std::map<int, int> ammoCards;  // count by ammo id
    std::map<int, int> tankCards;  // count by tank id
    std::vector<int> newAmmo;
};

// Cards are of ammo and tanks that the player owns; now and then comes an ammo that the arena has unlocked.
Loot RollChest(World& world, const Player& player, ChestType type, int arena);
void GrantLoot(Player& player, const Loot& loot);
// The wire form of a chest's content. What "ChestId" holds depends on the message.
Json LootJson(const World& world, const Loot& loot, int chestId);

// All three at once, in the player's arena, with the chest's type as "ChestId".
Json OpenChest(World& world, Player& player, ChestType type);
// The most metal that the chest can bring the player, in the player's arena.
int MostMetalIn(const World& world, const Player& player, ChestType type);

// One owned ammo of a class, or one owned tank, to give cards of. What can still be upgraded comes first. A player
// with no ammo of that class gets one of the nearest class.
int PickOwnedAmmo(World& world, const Player& player, Rarity rarity);
int PickOwnedTank(World& world, const Player& player);

// The wire form of what a chest may hold, in the level tables and in the shop.
Json ChestOddsJson(const ChestOdds& odds);

}  // namespace server
