#pragma once

#include "net/json.h"
#include "server/players/player.h"

namespace server {

class World;

// An opponent of about the player's strength, who exists for one battle only and is never stored.
Player InventBot(World& world, const Player& rival);

// What a bot builds its deck from. The client that plays it sets the levels.
Json BotAmmoJson(World& world, int arena);

}  // namespace server
