#pragma once

#include <string>
#include <vector>

#include "net/json.h"
#include "server/players/player.h"

// The ammo, tanks, skins and decks that a player owns. Granting what is owned already changes nothing.
namespace server {

class World;

void GrantAmmo(Player& player, int ammoId);
void GrantAmmoCards(Player& player, int ammoId, int count);  // and the ammo itself, if it is new
void GrantTank(Player& player, int tankId);
void GrantTankCards(Player& player, int tankId, int count);             // the tank must be owned
void GrantSkin(Player& player, int tankId, const std::string& skinId);  // likewise

// Each pays cards and metal (a shortfall in gems) and grants the XP; or changes nothing and returns false.
bool UpgradeAmmo(World& world, Player& player, int ammoId);
bool UpgradeTank(World& world, Player& player, int tankId);

// Stores the deck of the selected tank, unless it is empty, too long or too heavy, or holds an ammo twice or one that
// is not owned.
[[nodiscard]] bool StoreDeck(const World& world, Player& player, const std::vector<int>& deck);
// With a staged battle, makes its hand the selected tank's deck, and gives the ammo of it that the player lacks.
void StageHand(const World& world, Player& player);

// The wire forms: all owned ammo as an array, and one owned tank.
Json OwnedAmmoJson(const Player& player);
Json OwnedTankJson(const Player& player, int tankId);

}  // namespace server
