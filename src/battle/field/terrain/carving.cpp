/*
 * Reshapes the ground after a blast: a positive takhrib digs, a negative one heaps up. Explode
 * plans the new heights from the untouched line, writes them, then smooths them and notes the
 * tanks close by in MustBeSetPosition. Objects are seated last, when the heights are final. The
 * order of the passes is part of the result, since smoothing reads what was written before.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/field_object.h"
#include "engine/core/lists.h"

// The players' heights are compared through the server, so the roundings and precisions here must stay as they are.

namespace {

// One planned change of one element.
struct MapExpPoint {
    int x;
    int index;
    float y;
};

int NearestColumn(float x) {
    const auto spacing = static_cast<float>(TerrainManager::pixelsDistance);
    // Halves go to the even multiple: with a spacing of 10, both 15 and 25 give 20.
    return ToInt(std::nearbyint(x / spacing) * spacing);
}

// Where a column of that height ends up when the circle reaches `half` above and below its centre there.
std::optional<double> ChangedHeight(int height, double centreY, double half, bool raise) {
    if (raise) {
        // Raising adds `half` if the circle's top is above height - half. With height 100 and half
        // 20, a centre at 90 gives 120, while one at 50 changes nothing.
        const double raised = centreY + half > height - half ? height + half : centreY + half;
        return raised > height ? std::optional(raised) : std::nullopt;
    }
    // Digging never takes more than `half`: with height 100 and half 20, a centre at 110 gives 90,
    // and a deep one at 60 gives 80, not 40.
    const double lowered = std::max(centreY - half, height - half);
    return lowered < height ? std::optional(lowered) : std::nullopt;
}

// Every whole x under the circle plans its element anew; the last plan of an element is the one that stays.
std::vector<MapExpPoint> PlanChanges(const HeightLine& line, Vec2 point, int takhrib) {
    const int spacing = TerrainManager::pixelsDistance;
    const float radius = std::abs(static_cast<float>(takhrib));
    // These bounds keep the index between 1 and Count - 2, so the two closing points of the line
    // are never changed.
    const int first = std::max(NearestColumn(point.x - radius), spacing);
    const int end = std::min(NearestColumn(point.x + radius), (Count(line) - 1) * spacing);

    std::vector<MapExpPoint> changes;
    for (int column = first; column < end; ++column) {
        // The sine of this angle times the radius is half the circle's height at the column:
        // radius 50 at distance 30 gives 40. Outside the circle acos yields NaN, and the column is
        // skipped.
        const double angle = std::acos(static_cast<double>(static_cast<float>(column) - point.x) / radius);
        if (std::isnan(angle)) continue;
        const int index = column / spacing;
        const auto height = ChangedHeight(ToInt(line[index].y), point.y, std::sin(angle) * radius, takhrib < 0);
        if (height) changes.push_back({ToInt(line[index].x), index, static_cast<float>(ToInt(*height))});
    }
    return changes;
}

float SmoothedHeight(const HeightLine& line, int index) {
    const int first = std::max(index - 1, 1);
    const int last = std::min(index + 1, Count(line) - 2);
    float sum = 0;
    for (int i = first; i <= last; ++i) sum += line[i].y;
    return static_cast<float>(std::max(ToInt(sum / static_cast<float>(last - first + 1)), TerrainManager::MinGroundY));
}

void NoteTanksBeside(float x) {
    const auto spacing = static_cast<float>(TerrainManager::pixelsDistance);
    for (const Ref<TankController>& tank : TerrainManager::tanks) {
        // A tank near several changed elements is noted once.
        if (!tank || Holds(TerrainManager::MustBeSetPosition, tank)) continue;
        const float tankX = tank->object().Position().x;
        if (x - spacing < tankX && tankX < x + spacing) TerrainManager::MustBeSetPosition.push_back(tank);
    }
}

void MoveToHeight(const Ref<Object>& object, float y) {
    if (object) object->SetPosition({object->Position().x, y});
}

void SeatOn(const HeightLine& line, Object& object) {
    if (const auto height = HeightAt(line, object.Position().x)) MoveToHeight(object, *height);
}

}  // namespace

TerrainManager::ChangedRange TerrainManager::Explode(HeightLine& inputMap, Vec2 point, int takhrib) {
    MustBeSetPosition.clear();
    const std::vector<MapExpPoint> changes = PlanChanges(inputMap, point, takhrib);
    for (const MapExpPoint& change : changes) {
        inputMap[change.index].y = change.y;
        destroyedMapPoints[change.x] = true;
    }
    for (const MapExpPoint& change : changes) {
        Vec2& element = inputMap[change.index];
        NoteTanksBeside(element.x);
        // Smoothing works in place from left to right, so a changed left neighbour is already
        // smoothed and the right one is not. An element planned by several columns is also
        // smoothed that many times; merging the duplicates would alter the heights.
        element.y = SmoothedHeight(inputMap, change.index);
        if (change.index == 2) MoveToHeight(wall1, element.y);
        if (change.index == Count(inputMap) - 2) MoveToHeight(wall2, element.y);
    }
    for (const Ref<Object>& object : BattleObjectTransforms) {
        if (object) SeatOn(inputMap, *object);
    }
    for (const auto& item : InBattleInteractableObject::All()) {
        if (item->AutoSetOnGround) SeatOn(inputMap, item->object());
    }
    if (changes.empty()) return {};
    // Columns were planned from left to right, so the first and last entries hold the lowest and
    // highest changed index.
    return {changes.front().index, changes.back().index};
}
