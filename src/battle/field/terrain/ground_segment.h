#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// A stretch of ground between two neighbouring points, for what drives or rolls on it.
struct GroundSegment {
    Vec2 a;
    Vec2 b;

    // Within [0, 360).
    float Direction() const;
    // Negative for a descent to the right.
    float Slope() const { return Direction() > 90 ? Direction() - 360 : Direction(); }
    float HeightAt(float x) const { return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x); }
    float Length() const { return Distance(a, b); }
    Vec2 Normal() const { return Vec2{a.y - b.y, b.x - a.x}.Normalized(); }
};

// Two where `x` lies on a point. The upright sides that close the line are no ground to stand on.
std::vector<GroundSegment> SegmentsUnder(std::span<const Vec2> line, float x);
