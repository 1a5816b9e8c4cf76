/*
 * Holds the exact shape tests behind the colliders and queries. Outlines are cut into convex
 * pieces by Decompose, Figure places such pieces in the world, and its Near narrows them by
 * bounding rectangle before Box2D measures the distance. Line tests go through FirstCrossing,
 * which handles circles and polygons separately. The polygon code relies on counter-clockwise
 * corners, an order that Convex::Polygon establishes.
 */
#include "engine/physics/geometry.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace geometry {
namespace {

constexpr float kTouchDistance = 1e-3f;

// Positive when the way from `a` over `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& outline, size_t i) {
    const size_t count = outline.size();
    // The count is added before 1 is taken away because the index is unsigned: for corner 0 of 5
    // this gives 4 instead of wrapping around. The outline must not be empty.
    return {outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
}

bool IsConvex(const std::vector<Vec2>& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [a, b, c] = CornerAt(outline, i);
        // Relies on a counter-clockwise outline. A straight corner gives 0 and passes as convex.
        if (Turn(a, b, c) < 0) return false;
    }
    return true;
}

// A corner that can be cut off without cutting through the rest of the outline.
bool IsEar(const std::vector<Vec2>& outline, const std::array<Vec2, 3>& corner) {
    const Vec2 a = corner[0], b = corner[1], c = corner[2];
    if (Turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(outline, [&](Vec2 p) {
        // Points on the triangle's edge block the cut as well. The corner's own points are told
        // apart by value, so another point at the same place does not block it.
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

// The corners at both ends of the travel; Box2D measures distances to their hull.
struct SweptCorners {
    // For a convex shape on a straight way, the hull of the corners at start and end is exactly
    // the area it sweeps. That can double the corners, hence the room for twice kMaxCorners.
    SweptCorners(const Convex& shape, Vec2 travel) : radius(shape.radius) {
        for (const Vec2 corner : shape.Corners()) {
            points[count++].Set(corner.x, corner.y);
            if (travel != Vec2{}) points[count++].Set(corner.x + travel.x, corner.y + travel.y);
        }
    }

    std::array<b2Vec2, 2 * Convex::kMaxCorners> points;
    int count = 0;
    float radius;
};

bool Overlap(const Convex& moving, const Convex& fixed, Vec2 travel) {
    if (!Touch(Swept(moving.bounds, travel), fixed.bounds)) return false;

    const SweptCorners a(moving, travel);
    const SweptCorners b(fixed, {});
    b2DistanceInput input;
    // The proxies keep pointers to these corners rather than copies, so both SweptCorners must
    // live until b2Distance has returned.
    input.proxyA.Set(a.points.data(), a.count, a.radius);
    input.proxyB.Set(b.points.data(), b.count, b.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < kTouchDistance;
}

float Left(const Convex& piece) {
    return piece.bounds.min.x;
}

float Right(const Convex& piece) {
    return piece.bounds.max.x;
}

std::optional<Crossing> CrossCircle(const Convex& circle, Vec2 from, Vec2 travel) {
    const Vec2 start = from - circle.corners[0];
    const float outside = Dot(start, start) - circle.radius * circle.radius;
    if (outside <= 0) return Crossing{0, -travel.Normalized()};

    // Solves for where the distance to the centre equals the radius and takes the earlier root.
    // From (-3, 0) over (4, 0) to a unit circle at the origin, approach is 12 and the discriminant
    // 16, so the fraction is (12 - 4) / 16 = 0.5. A line without length has approach 0 and leaves
    // before the division.
    const float approach = -Dot(start, travel);
    const float discriminant = approach * approach - Dot(travel, travel) * outside;
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    const float fraction = (approach - std::sqrt(discriminant)) / Dot(travel, travel);
    if (fraction > 1) return std::nullopt;
    return Crossing{fraction, (start + travel * fraction).Normalized()};
}

// Clips the line against each side in turn; what is left of it lies inside.
std::optional<Crossing> CrossPolygon(const Convex& polygon, Vec2 from, Vec2 travel) {
    Crossing entry{0, -travel.Normalized()};
    float exit = 1;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 side = polygon.corners[(i + 1) % polygon.count] - polygon.corners[i];
        const Vec2 outward{side.y, -side.x};
        // Depth is positive when the start lies on the inner side, and a negative rate means that
        // the line heads inwards across this side. With 2 to go and 4 travelled, both are negative
        // and their quotient is 0.5. The length of `outward` cancels out.
        const float depth = Dot(outward, polygon.corners[i] - from);
        const float rate = Dot(outward, travel);
        if (rate == 0 && depth < 0) return std::nullopt;
        if (rate < 0 && depth / rate > entry.fraction) entry = {depth / rate, outward.Normalized()};
        if (rate > 0) exit = std::min(exit, depth / rate);
    }
    // The line is inside between the latest entry and the earliest exit. If the exit comes first,
    // the line misses the polygon.
    if (entry.fraction > exit) return std::nullopt;
    return entry;
}

}  // namespace

Rect Joined(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Convex Convex::Circle(Vec2 centre, float radius) {
    const Vec2 reach{radius, radius};
    return {.corners = {centre}, .count = 1, .radius = radius, .bounds = {centre - reach, centre + reach}};
}

Convex Convex::Polygon(std::span<const Vec2> corners) {
    Convex polygon;
    // Starts from the first corner, since a default rectangle could pull a foreign point into the
    // bounds. So there must be at least one corner, and `at` throws beyond kMaxCorners.
    polygon.bounds = {corners[0], corners[0]};
    for (const Vec2 corner : corners) {
        polygon.corners.at(polygon.count++) = corner;
        polygon.bounds = Joined(polygon.bounds, {corner, corner});
    }
    if (SignedArea(corners) < 0) std::reverse(polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    return polygon;
}

Convex Convex::Transformed(const Affine& matrix) const {
    // A circle stays round, as wide as the larger stretch makes it.
    if (IsCircle()) {
        return Circle(matrix.Point(corners[0]), radius * std::max(matrix.xAxis.Length(), matrix.yAxis.Length()));
    }
    std::array<Vec2, kMaxCorners> moved;
    for (int i = 0; i < count; ++i) moved[i] = matrix.Point(corners[i]);
    // A mirroring matrix turns the winding round; going through Polygon restores it.
    return Polygon(std::span(moved).first(count));
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    // Adds up a fan of triangles from the first point. Those that reach outside a concave outline
    // count negative and cancel out; fewer than three points give 0.
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

std::vector<Convex> Decompose(std::vector<Vec2> outline) {
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<Convex> pieces;
    // Each pass cuts off one corner, so the loop ends. An L of six corners loses two triangles and
    // leaves a convex piece of four; a convex outline of up to eight corners stays whole.
    while (outline.size() > Convex::kMaxCorners || !IsConvex(outline)) {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(outline, CornerAt(outline, ear))) ++ear;
        if (ear == outline.size()) return pieces;  // what is left has no area, or crosses itself
        pieces.push_back(Convex::Polygon(CornerAt(outline, ear)));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (SignedArea(outline) > 0) pieces.push_back(Convex::Polygon(outline));
    return pieces;
}

Figure::Figure(const std::vector<Convex>& pieces, const Affine& matrix) : bounds_{matrix.origin, matrix.origin} {
    pieces_.reserve(pieces.size());
    for (const Convex& piece : pieces) {
        const Rect& added = pieces_.emplace_back(piece.Transformed(matrix)).bounds;
        bounds_ = pieces_.size() == 1 ? added : Joined(bounds_, added);
    }
    // The search in Near needs both edges in order. Mirrored ground fails this test and falls back
    // to all pieces.
    leftToRight_ = std::ranges::is_sorted(pieces_, {}, Left) && std::ranges::is_sorted(pieces_, {}, Right);
}

std::span<const Convex> Figure::Near(const Rect& area) const {
    if (!Touch(bounds_, area)) return {};
    if (!leftToRight_) return pieces_;
    // With columns 0-1, 1-2, 2-3 and 3-4, an area from 1.5 to 2.5 yields the middle two: from the
    // first that ends at or after 1.5 to the last that starts by 2.5.
    const auto first = std::ranges::lower_bound(pieces_, area.min.x, {}, Right);
    return {first, std::ranges::upper_bound(first, pieces_.end(), area.max.x, {}, Left)};
}

bool Figure::Overlaps(const Convex& other, Vec2 travel) const {
    return std::ranges::any_of(Near(Swept(other.bounds, travel)),
                               [&](const Convex& piece) { return Overlap(other, piece, travel); });
}

bool Figure::Overlaps(const Figure& other, Vec2 travel) const {
    // It is the other figure that travels, so its pieces are looked up where they stand now, by
    // moving these bounds backwards instead.
    return std::ranges::any_of(other.Near(Swept(bounds_, -travel)),
                               [&](const Convex& piece) { return Overlaps(piece, travel); });
}

Vec2 Figure::Core() const {
    if (pieces_.empty()) return bounds_.min;
    Vec2 sum;
    // The mean of a convex piece's corners lies within it, and for a circle it is the centre.
    for (const Vec2 corner : pieces_[0].Corners()) sum += corner;
    return sum / static_cast<float>(pieces_[0].count);
}

std::optional<Crossing> FirstCrossing(const Convex& shape, Vec2 from, Vec2 to) {
    return shape.IsCircle() ? CrossCircle(shape, from, to - from) : CrossPolygon(shape, from, to - from);
}

}  // namespace geometry
