/*
 * Finds an angle and power with which a shell reaches the enemy. A direct shot needs just a clear
 * straight line. For a curved one, FindNewAim sweeps the angles on the enemy's side, lets a
 * formula pick the best power for each, and then follows those flights step by step to see what
 * they touch first.
 */
#include "battle/flow/bot/aim_search.h"

#include <fmt/core.h>

#include "engine/core/lists.h"

namespace {

constexpr int kAngleStep = 3;
constexpr int kMiddlePower = 50, kLowestPower = 11, kHighestPower = 109;
constexpr float kWidestMiss = 100;
constexpr float kHitReach = 50, kSplashReach = 125;
constexpr int kGroundSpacing = 10;
constexpr float kGroundClearance = 25;

// Where a shell is after a number of the model's steps.
struct Flight {
    Flight(Vec2 start, float angle, float power, float fall) : start(start), fall(fall) {
        const float radians = angle * kPi / 180;
        velocity = {power / 100 * std::cos(radians) * 10, power / 100 * std::sin(radians) * 10};
    }

    float StepsTo(float x) const { return (x - start.x) / velocity.x; }
    // Gravity adds up step by step, hence t(t+1)/2: after 3 steps the shell has dropped 1 + 2 + 3
    // = 6 times `fall`.
    Vec2 At(float t) const { return {start.x + velocity.x * t, start.y + velocity.y * t - fall * t * (t + 1) / 2}; }

    Vec2 start;
    Vec2 velocity;
    float fall;
};

}  // namespace

std::string Aim::ToStrig() const {
    return fmt::format("Angle: {} Power: {} Distance: {}", angle, power, distance);
}

std::optional<Aim> AimSearch::FindNewAim(bool checkTerrain, bool isDirect, bool isSplash) const {
    if (isDirect) {
        if (checkTerrain && !CheckDirectBulletWay()) return {};
        return Aim{.angle = (enemy - tank).Degrees(), .power = 100};
    }

    std::vector<Aim> candidates;
    // Both ranges step around straight up and straight down, where the horizontal speed is zero
    // and StepsTo would divide by it.
    const auto [first, last] = tank.x < enemy.x ? std::pair(-89, 88) : std::pair(91, 178);
    for (int angle = first; angle <= last; angle += kAngleStep) FindAngleBestPower(angle, candidates);

    std::vector<Aim> good;
    std::optional<Aim> longest;
    for (Aim& aim : candidates) {
        const Flight flight(muzzleAt(aim.angle), aim.angle, aim.power, GravityScale);
        const int steps = ToInt(flight.StepsTo(enemy.x));
        int step = 0;
        while (step < steps && !touchesSomething(flight.At(step))) ++step;
        // It got as far as the enemy's x without touching anything, so it passes by and is
        // dropped.
        if (step >= steps) continue;

        if (Distance(flight.At(step), enemy) <= (isSplash ? kSplashReach : kHitReach)) {
            good.push_back(aim);
        } else if (!longest || step > longest->routeLength) {
            aim.routeLength = step;
            longest = aim;
        }
    }
    // Of five good aims this takes the third, of four the second.
    return good.empty() ? longest : good[(good.size() - 1) / 2];
}

// Compares powers 45 and 55 to learn which way the miss shrinks, then searches from 50 in that
// direction alone. Misses of 80 and 60 send it upward, to 109 at most.
void AimSearch::FindAngleBestPower(float angle, std::vector<Aim>& allAims) const {
    const Vec2 muzzle = muzzleAt(angle);
    const auto miss = [&](float power) { return std::abs(FindPointY(muzzle.x, muzzle.y, angle, power) - enemy.y); };

    Aim best{angle, kMiddlePower, miss(kMiddlePower)};
    const int direction = miss(kMiddlePower - 5) > miss(kMiddlePower + 5) ? 1 : -1;
    for (int power = kMiddlePower; power >= kLowestPower && power <= kHighestPower; power += direction) {
        const float distance = miss(power);
        if (distance < best.distance) best = {angle, static_cast<float>(power), distance};
    }
    if (best.distance < kWidestMiss) allAims.push_back(best);
}

float AimSearch::FindPointY(float x, float y, float angle, float power) const {
    const Flight flight({x, y}, angle, power, GravityScale);
    return flight.At(flight.StepsTo(enemy.x)).y;
}

// Samples the line every 10 units, in either direction. From (100, 50) to (300, 150), the line is
// 70 high at x = 140, so ground above 45 there blocks it. Columns missing from the list block
// nothing.
bool AimSearch::CheckDirectBulletWay() const {
    // A vertical line has no slope to divide out.
    if (tank.x == enemy.x) return false;
    const float slope = (enemy.y - tank.y) / (enemy.x - tank.x);
    const int side = tank.x < enemy.x ? 1 : -1;
    for (int x = ToInt(tank.x); (enemy.x - x) * side > 0; x += side * kGroundSpacing) {
        const float height = ToInt(tank.y) + slope * (x - tank.x);
        const Vec2* below = ElementAt(ground, x / kGroundSpacing);
        if (below && height - kGroundClearance < below->y) return false;
    }
    return true;
}
