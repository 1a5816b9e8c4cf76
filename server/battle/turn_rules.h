#pragma once

#include "server/battle/battle.h"

// What a turn of an online battle does to the two tanks, apart from the damage that the clients work out.
namespace server {

// Spends the card or the rage, and fills in the level. What the fighter does not hold is not fired.
void LoadGun(const Tables& tables, Fighter& fighter, Aim& aim);

void AddRage(const Tables& tables, Fighter& fighter, int rage);

// Once both healths are in: gifts, the penalty for not firing, and a card for an empty hand.
void ResolveShots(World& world, Battle& battle);

}  // namespace server
