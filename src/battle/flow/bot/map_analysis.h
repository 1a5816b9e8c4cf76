#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

// One column of the ground, judged as a place for the bot to stand.
class AnalysedPoint {
public:
    static constexpr int kOutOfReach = -1000;

    int x = 0;
    int slope = 0;  // 1 where it falls to the right more steeply than the tank climbs, -1 where it rises so

    int score() const { return _score; }
    void Penalise(int points) { _score = std::max(_score - points, kOutOfReach); }
    std::string ToString() const;

private:
    int _score = 0;
};

// The slope from one point to the next in degrees, positive where the ground falls to the right.
float getAngle(Vec2 p1, Vec2 p2);

// Marks down pits, steep ground, the feet of walls and whatever a tank at `posX` cannot reach. Two walls no more than
// `wallDistance` columns apart make a pit.
std::vector<AnalysedPoint> AnalyseMap(std::span<const Vec2> ground, int mapWidth, int posX, int tankAngle,
                                      int wallDistance);
