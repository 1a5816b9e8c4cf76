#pragma once

#include "server/battle/battle.h"
#include "server/players/player.h"

namespace server {

// Chooses the field and its gifts for two players, either of whom may be a computer.
Battle LineUp(World& world, const Player& first, const Player& second, bool friendly);

// "joinBattleComplete".
void SendMatch(World& world, const Battle& battle, const Fighter& reader);

}  // namespace server
