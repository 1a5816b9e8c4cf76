#pragma once

#include "net/json.h"

namespace server {

class Family;
class World;
struct Player;

// What anybody may know of a player: name, clan, trophies, wins and medals. Never the player id.
Json PublicProfile(World& world, const Player& player);

// Looking at profiles, and buying and choosing avatars.
void AddProfiles(Family& family);

}  // namespace server
