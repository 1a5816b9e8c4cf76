/*
 * Finds the stretches of a height line at a given x and gives their direction.
 */
#include "battle/field/terrain/ground_segment.h"

#include "battle/field/tank/tank_controller.h"

float GroundSegment::Direction() const {
    return TankController::GetDegress(a, b);
}

std::vector<GroundSegment> SegmentsUnder(std::span<const Vec2> line, float x) {
    std::vector<GroundSegment> found;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const GroundSegment segment{line[i], line[i + 1]};
        // Both ends count, so a shared point yields both neighbours. Leaving out equal x also
        // keeps HeightAt from dividing by zero.
        if (segment.a.x <= x && x <= segment.b.x && segment.a.x != segment.b.x) found.push_back(segment);
    }
    return found;
}
