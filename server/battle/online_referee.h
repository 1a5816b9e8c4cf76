#pragma once

namespace server {

class Family;
class World;
struct Battle;

// Keeps two humans in step. A turn has four barriers (positions, aims, healths, ground), and each opens when both have
// reported. Reports carry no turn number and come again and again: the first counts, and a repeat from a player who
// missed the opening is answered anew.
void AddOnlineReferee(Family& family);

void BeginFirstTurn(World& world, Battle& battle);

}  // namespace server
