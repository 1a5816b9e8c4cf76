#pragma once

#include <string>

class Json;

namespace server {

class Family;
class World;
struct Player;

// Lifelong goals in tiers. A claimed tier brings its reward and a medal for the profile.
void AddAchievements(Family& family);

void WriteAchievements(World& world, const Player& player, Json& answer);
// Pays a reached tier, once, and says whether it did.
bool ClaimAchievement(World& world, Player& player, const std::string& tierId);

}  // namespace server
