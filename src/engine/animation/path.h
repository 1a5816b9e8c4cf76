#pragma once

#include <vector>

#include "engine/core/math.h"

enum class PathType { Linear, CatmullRom };

// A line through waypoints, straight or curved, that is walked at an even pace.
class WaypointPath {
public:
    // Needs at least one waypoint; neighbours may be equal.
    WaypointPath(const std::vector<Vec2>& waypoints, PathType type);

    // The point that lies this share of the whole length along the path.
    Vec2 At(float share) const;

private:
    void Extend(Vec2 point);

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};
