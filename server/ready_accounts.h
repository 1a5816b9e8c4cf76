#pragma once

#include <string>

// Accounts for tests and tools, made by the server's own rules. Each function returns the new player's id.
namespace server {

class GameServer;

// Has signed up and completed every tutorial step before this one.
std::string CreateNewcomer(GameServer& server, int tutorialStep, const std::string& name = "Newcomer");

// Has just finished the tutorial.
std::string CreateBeginner(GameServer& server, const std::string& name = "Rookie");

// In the last arena, with every ammo, tank and skin, and with the cards, metal and gems to upgrade any of them.
std::string CreateVeteran(GameServer& server, const std::string& name = "Veteran");

}  // namespace server
