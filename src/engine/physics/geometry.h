#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace geometry {

// Bounding rectangles are the cheap test before the exact one.
Rect Joined(const Rect& a, const Rect& b);
// Everything the rectangle covers while it moves by `travel`.
inline Rect Swept(const Rect& rect, Vec2 travel) {
    return Joined(rect, {rect.min + travel, rect.max + travel});
}
inline bool Touch(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// A circle or a convex polygon. Every collider is made of these.
struct Convex {
    static constexpr int kMaxCorners = 8;

    static Convex Circle(Vec2 centre, float radius);
    static Convex Polygon(std::span<const Vec2> corners);  // wound either way

    Convex Transformed(const Affine& matrix) const;
    bool IsCircle() const { return count == 1; }
    std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(count)}; }

    std::array<Vec2, kMaxCorners> corners;  // counter-clockwise; a circle has its centre only
    int count = 0;
    float radius = 0;
    Rect bounds;
};

// The pieces of one collider, as they lie in the world.
class Figure {
public:
    Figure() = default;
    Figure(const std::vector<Convex>& pieces, const Affine& matrix);

    const Rect& bounds() const { return bounds_; }
    // The pieces that may touch the area. Of a long row of them, like the ground's, that is only a few.
    std::span<const Convex> Near(const Rect& area) const;
    // Whether the other touches it anywhere on its way over `travel`.
    bool Overlaps(const Convex& other, Vec2 travel = {}) const;
    bool Overlaps(const Figure& other, Vec2 travel = {}) const;
    // A point that is surely inside, whatever the shape.
    Vec2 Core() const;

private:
    std::vector<Convex> pieces_;
    Rect bounds_;
    bool leftToRight_ = false;
};

// Where a line first meets a shape. A line that starts inside meets it at fraction 0.
struct Crossing {
    float fraction = 0;
    Vec2 normal;
};

// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline);

// Cuts a simple polygon, concave or not, into convex pieces.
std::vector<Convex> Decompose(std::vector<Vec2> outline);

std::optional<Crossing> FirstCrossing(const Convex& shape, Vec2 from, Vec2 to);

}  // namespace geometry
