/*
 * Turns waypoints into a chain of points with the distance walked up to each, so that a share of
 * the length can be found by binary search. The constructor drops repeated neighbours, samples the
 * curve between stops and appends through Extend, which keeps points_ and distances_ equally long;
 * At only reads them.
 */
#include "engine/animation/path.h"

#include <algorithm>

#include "engine/animation/ease.h"

namespace {

constexpr int kSamplesPerCurve = 16;

Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    const Vec2 linear = to - before;
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    const Vec2 cube = (from - to) * 3 + after - before;
    return from + (linear + (square + cube * t) * t) * (t / 2);
}

}  // namespace

WaypointPath::WaypointPath(const std::vector<Vec2>& waypoints, PathType type)
    : points_{waypoints.at(0)}, distances_{0} {
    // A repeated waypoint would put a small loop into the curve.
    std::vector<Vec2> stops = waypoints;
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

    const int samples = type == PathType::CatmullRom ? kSamplesPerCurve : 1;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        const Vec2 before = stops[i == 0 ? 0 : i - 1];
        const Vec2 after = stops[std::min(i + 2, stops.size() - 1)];
        for (int sample = 1; sample < samples; ++sample) {
            Extend(CatmullRom(before, stops[i], stops[i + 1], after, static_cast<float>(sample) / samples));
        }
        Extend(stops[i + 1]);
    }
}

void WaypointPath::Extend(Vec2 point) {
    distances_.push_back(distances_.back() + (point - points_.back()).Length());
    points_.push_back(point);
}

Vec2 WaypointPath::At(float share) const {
    const float distance = std::max(share, 0.f) * distances_.back();
    // Distances 0, 5 and 10 with a share of 0.75 give 7.5, so next is 2 and along is 0.5. The
    // entry found lies beyond the distance and the one before it does not, so the divisor is above
    // 0.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    // Reached with a share of 1 or more, and on a path of a single point.
    if (next == points_.size()) return points_.back();
    const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return LerpUnclamped(points_[next - 1], points_[next], along);
}
