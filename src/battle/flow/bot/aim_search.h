#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

// One way to point the cannon.
struct Aim {
    float angle = 0;
    float power = 0;
    float distance = 0;   // by how much it passes above or below the enemy
    int routeLength = 0;  // for one that lands far off: the steps it flies first

    std::string ToStrig() const;
};

// Looks for a shot that hits the enemy. It predicts with a closed formula of the flight, and knows the world only
// through its two questions.
struct AimSearch {
    Vec2 tank;
    Vec2 enemy;
    std::span<const Vec2> ground;
    std::function<Vec2(float angle)> muzzleAt;
    std::function<bool(Vec2 point)> touchesSomething;  // a shell at that point would hit a tank or the ground
    float GravityScale = 0.073f;                       // the fall that each step adds

    // The middle one of the aims that land at the enemy; failing that, the one that flies longest.
    std::optional<Aim> FindNewAim(bool checkTerrain, bool isDirect, bool isSplash) const;
    // Adds the best aim at that angle, unless even that one misses widely.
    void FindAngleBestPower(float angle, std::vector<Aim>& allAims) const;
    // The height at which a shot from (x, y) passes the enemy.
    float FindPointY(float x, float y, float angle, float power) const;
    // Whether the straight line to the enemy clears the ground.
    bool CheckDirectBulletWay() const;
};
