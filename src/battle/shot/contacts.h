#pragma once

#include "engine/physics/collider.h"

class TankController;

// What a shell has touched, told by the collider's name.
bool IsTerrain(const Collider& other);
bool IsTank(const Collider& other);
bool IsShield(const Collider& other);
// The ground, a tank or a shield. Off anything else a shell just bounces.
bool CountsAsHit(const Collider& other);

// The tank that the collider is, or null.
TankController* TankOf(const Collider& other);
// Whether it is a tank, and not that player's.
bool IsOpponentOf(const std::string& playerId, const Collider& other);
// That player's tank on the field, or null.
TankController* TankOfPlayer(const std::string& playerId);
// The nearest tank that is not of that team, or null.
TankController* NearestEnemy(int team, Vec2 from);
