/*
 * Clips a small convex shape one line at a time: each cut walks the corners the previous one left
 * and blends position, uv and colour where an edge crosses the line.
 */
#include "engine/render/pipeline/polygon.h"

#include <algorithm>
#include <utility>

Polygon::Polygon(const Vertex& a, const Vertex& b, const Vertex& c) : corners_{a, b, c}, count_(3) {}

Polygon::Polygon(const Rect& area, const Rect& uv) : count_(4) {
    std::ranges::copy(QuadCorners(area, uv), corners_.begin());
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    // The walk reads this copy, because `keep` overwrites `corners_` from the start.
    const auto before = corners_;
    const std::size_t count = std::exchange(count_, 0);
    const auto keep = [this](const Vertex& corner) {
        if (count_ < kMostCorners) corners_[count_++] = corner;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& from = before[i];
        const Vertex& to = before[(i + 1) % count];
        const float fromDepth = Dot(from.position - point, inward);
        const float toDepth = Dot(to.position - point, inward);
        if (fromDepth >= 0) keep(from);
        // A corner exactly on the line has depth 0: the test above keeps it, and no crossing is
        // added beside it.
        if (fromDepth * toDepth < 0) {
            // Depths 3 and -1 give 0.75. The length of `inward` cancels out, so it need not be 1.
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
}

void Polygon::CutTo(const Rect& area) {
    Cut(area.min, {1, 0});
    Cut(area.min, {0, 1});
    Cut(area.max, {-1, 0});
    Cut(area.max, {0, -1});
}

std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color) {
    return {{{area.min, uv.min, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
             {area.max, uv.max, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
}
