#pragma once

#include <string>

class Json;

namespace server {

class Family;
class World;
struct Player;

// The quests of the day, the same for every player. What is not claimed by midnight is lost.
void AddDailyQuests(Family& family);

void WriteDailyQuests(World& world, const Player& player, Json& answer);
// Pays a completed quest, once.
void ClaimDailyQuest(World& world, Player& player, const std::string& type);

}  // namespace server
