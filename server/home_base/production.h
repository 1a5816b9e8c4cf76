#pragma once

#include "server/players/player.h"

// The two buildings of the home base produce metal by the hour until their storage is full. Both grow with the
// player's XP level.
namespace server {

class World;

enum class Building { Collector = 1, IronMill };

int MetalWaiting(const World& world, const Player& player, Building building);
// Moves it to the wallet, and returns how much it was.
int CollectMetal(const World& world, Player& player, Building building);

void StartProduction(const World& world, Player& player);
// Doubles the production for this long, on top of a boost that is still running.
void BoostProduction(const World& world, Player& player, Duration time);
// Books what has been produced until now. Comes before anything that changes the rate.
void BankProduction(const World& world, Player& player);

}  // namespace server
