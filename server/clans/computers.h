#pragma once

namespace server {

class Family;

// Company for a lone player: the server inside the game seeds computer players and their clans. They let newcomers in,
// accept challenges, and apply to a clan that the player founds.
void AddComputerPlayers(Family& family);

}  // namespace server
