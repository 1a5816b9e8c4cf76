/*
 * Scores the columns of the ground as places to stand. They begin at 0 and only lose points, so
 * the highest score is the best place. Columns sorts the ground into falling, level and rising
 * pieces, Runs joins equal neighbours so that pits can be recognised, and AnalyseMap applies the
 * penalties.
 */
#include "battle/flow/bot/map_analysis.h"

#include <fmt/core.h>

#include "engine/core/lists.h"

namespace {

constexpr int kColumnWidth = 10;
constexpr int kFalls = 1, kLevel = 0, kRises = -1;
constexpr int kPitPenalty = 100, kSteepPenalty = 20, kWallFootPenalty = 20;
constexpr int kWallFootColumns = 5;

// Neighbouring columns of one steepness.
struct Run {
    int slope;
    int length;
};

std::vector<AnalysedPoint> Columns(std::span<const Vec2> ground, int mapWidth, int tankAngle) {
    std::vector<Vec2> points;
    for (const Vec2 point : ground) {
        // Leaves out points at the origin and the one on the right edge.
        if (point != Vec2{} && point.x != mapWidth) points.push_back(point);
    }
    // A column needs the point to its right, so there is one fewer than points; the max covers an
    // empty ground.
    std::vector<AnalysedPoint> columns(std::max(Count(points) - 1, 0));
    for (int i = 0; i < Count(columns); ++i) {
        const float angle = getAngle(points[i], points[i + 1]);
        columns[i].x = i * kColumnWidth;
        // With a climbing angle of 30, a point 10 to the right and 10 lower gives 45 degrees,
        // which counts as falling.
        columns[i].slope = angle >= tankAngle ? kFalls : angle <= -tankAngle ? kRises : kLevel;
    }
    return columns;
}

std::vector<Run> Runs(const std::vector<AnalysedPoint>& columns) {
    std::vector<Run> runs;
    for (const AnalysedPoint& column : columns) {
        if (runs.empty() || runs.back().slope != column.slope) runs.push_back({column.slope, 0});
        ++runs.back().length;
    }
    return runs;
}

// The width of the pit that begins with the first of these runs, or 0. The field's edges count as walls.
int PitWidth(std::span<const Run> runs, bool atLeftEdge, int wallDistance) {
    std::size_t next = 0;
    int width = 0;
    // Consumes the next run if it fits. An overlong floor stays in place, so the rise behind it
    // isn't reached and there is no pit: falls 3, level 10, rises 4 give 17 within a distance of
    // 15, but a level of 20 gives 0.
    const auto take = [&](int slope, int longest = std::numeric_limits<int>::max()) {
        if (next == runs.size() || runs[next].slope != slope || runs[next].length > longest) return false;
        width += runs[next++].length;
        return true;
    };

    const bool falls = take(kFalls);
    if (!falls && !atLeftEdge) return 0;
    take(kLevel, wallDistance);
    return take(kRises) || (falls && next == runs.size()) ? width : 0;
}

// Clips the range to the columns, so callers may pass ends that lie outside, or an empty range.
void Penalise(std::vector<AnalysedPoint>& columns, int first, int last, int points) {
    for (int i = std::max(first, 0); i <= last && i < Count(columns); ++i) columns[i].Penalise(points);
}

}  // namespace

std::string AnalysedPoint::ToString() const {
    return fmt::format("Slope: {},\t Score: {}", slope, _score);
}

float getAngle(Vec2 p1, Vec2 p2) {
    return -std::atan2(p2.y - p1.y, p2.x - p1.x) * 180 / kPi;
}

std::vector<AnalysedPoint> AnalyseMap(std::span<const Vec2> ground, int mapWidth, int posX, int tankAngle,
                                      int wallDistance) {
    auto columns = Columns(ground, mapWidth, tankAngle);

    const auto runs = Runs(columns);
    for (int run = 0, start = 0; run < Count(runs); start += runs[run++].length) {
        const int width = PitWidth(std::span(runs).subspan(run), run == 0, wallDistance);
        // A width of 0 makes the range end before it starts, and nothing is marked.
        Penalise(columns, start, start + width - 1, kPitPenalty);
    }

    const int here = posX / kColumnWidth;
    const int last = Count(columns) - 1;
    for (int i = 0; i <= last; ++i) {
        const int slope = columns[i].slope;
        if (slope != kLevel) columns[i].Penalise(kSteepPenalty);
        // A fall to the right is a climb for a tank coming from there, so it cuts off everything
        // to its left; a rise does the same to the right. The deduction of 1000 brings any score
        // to its floor.
        if (slope == kFalls && i <= here) Penalise(columns, 0, i, -AnalysedPoint::kOutOfReach);
        if (slope == kRises && i >= here) Penalise(columns, i, last, -AnalysedPoint::kOutOfReach);
        if (slope != kLevel) continue;
        // A level column next to a wall marks five columns, itself included. Between two close
        // walls these penalties add up.
        if (i > 0 && columns[i - 1].slope == kFalls) Penalise(columns, i, i + kWallFootColumns - 1, kWallFootPenalty);
        if (i < last && columns[i + 1].slope == kRises)
            Penalise(columns, i - kWallFootColumns + 1, i, kWallFootPenalty);
    }
    return columns;
}
