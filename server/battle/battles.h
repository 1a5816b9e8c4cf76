#pragma once

namespace server {

class Family;
class World;
struct Player;

// Matchmaking, the referees and the rewards of a battle.
void AddBattles(Family& family);

// A battle for nothing, with the decks that the two have stored. Either may be a computer player, whose tank the
// other's device then plays. Both are sent "joinBattleComplete". Fails when one of them is fighting another human.
[[nodiscard]] bool StartFriendlyBattle(World& world, const Player& host, const Player& guest);

// A client repeats its request until the battle has loaded. While that is so, this sends the same match again and
// returns true.
bool RepeatMatch(World& world, const Player& player);

}  // namespace server
