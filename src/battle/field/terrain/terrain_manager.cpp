/*
 * Loads a battle's map into the shared statics of `TerrainManager` and answers geometric questions
 * about a height line. `LoadMap` reads and parses the file, copies its measures, places the
 * objects and then sets the walls at the ends of the ground. The line itself is only returned, so
 * `vertices` keeps its old content until the caller assigns it.
 */
#include "battle/field/terrain/terrain_manager.h"

#include <stdexcept>

#include "battle/field/objects/battle_object.h"
#include "battle/field/terrain/ground_segment.h"
#include "battle/field/terrain/map_file.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"

namespace {

// The numbers repeat the initialisers in the header; change both together.
const ResetOnRestart reset([] {
    TerrainManager::vertices.clear();
    TerrainManager::destroyedMapPoints.clear();
    TerrainManager::tanks.clear();
    TerrainManager::MinGroundY = 168;
    TerrainManager::pixelsDistance = 10;
    TerrainManager::mapWidth = 1360;
});

MapFile ReadMap(const std::string& mapName) {
    // The name is checked before it becomes part of a path. A refused name and an unreadable file
    // end in the same exception.
    const auto text = IsPlainFileName(mapName) ? ReadFile(AssetPath("maps/" + mapName + ".txt")) : std::nullopt;
    if (!text) throw std::runtime_error("there is no such map");
    return MapFile::Parse(*text);
}

std::optional<BattleObjectGift> LastGiftOf(int objectId, std::span<const BattleObjectGift> gifts) {
    std::optional<BattleObjectGift> last;
    for (const BattleObjectGift& gift : gifts) {
        // No early exit: with several gifts for one object, the later entry replaces the earlier.
        if (gift.ObjectId == objectId) last = gift;
    }
    return last;
}

void PlaceObjects(const MapFile& map, std::span<const Template> templates, std::span<const BattleObjectGift> gifts) {
    TerrainManager::BattleObjectTransforms.clear();
    TerrainManager::battleObjects.clear();
    for (const MapFile::Placement& placement : map.objects) {
        const Template* layout = ElementAt(templates, placement.kind);
        // Element 0 is the closing corner, hence the + 1: with a spacing of 10, x = 250 gives
        // element 26, which stands at 250.
        const Vec2* ground = ElementAt(map.line, placement.x / map.spacing + 1);
        if (!layout || !ground) throw std::runtime_error("an object is of no known kind, or off the ground");

        auto& placed = Instantiate<BattleObjectController>(*layout, {static_cast<float>(placement.x), ground->y});
        placed.object().scale = {placement.scale * static_cast<float>(placement.mirror), placement.scale};
        // Taken before the object is added, so the first object gets 0 and the index is its place
        // in both lists. Gifts are matched by this number, so the order of the map's objects
        // matters.
        const int index = Count(TerrainManager::battleObjects);
        const auto gift = LastGiftOf(index, gifts);
        placed.Initiale(placement.lineNumber, gift ? gift->giftName : "", index, gift,
                        SharedInfo::battleData.BackgroundId);
        TerrainManager::battleObjects.emplace_back(placed);
        TerrainManager::BattleObjectTransforms.emplace_back(placed.object());
    }
}

}  // namespace

std::optional<float> HeightAt(const HeightLine& line, float x) {
    const auto under = SegmentsUnder(line, x);
    return under.empty() ? std::nullopt : std::optional(under.back().HeightAt(x));
}

HeightLine TerrainManager::LoadMap(const std::string& mapName, std::span<const Template> objectTemplates,
                                   Object& wall1transform, Object& wall2Transform,
                                   std::span<const BattleObjectGift> battleObjectGifts) {
    wall1 = wall1transform;
    wall2 = wall2Transform;
    try {
        const MapFile map = ReadMap(mapName);
        pixelsDistance = map.spacing;
        MinGroundY = map.minGroundY;
        mapWidth = map.width;
        destroyedMapPoints = map.bare;
        PlaceObjects(map, objectTemplates, battleObjectGifts);
        // The first wall keeps its own x and takes only a height; the second moves to the last
        // ground point, just before the closing corner.
        wall1->SetPosition({wall1->Position().x, map.line[2].y});
        wall2->SetPosition(map.line[map.line.size() - 2]);
        tankPositionsLeft = map.leftStarts;
        tankPositionRight = map.rightStarts;
        return map.line;
    } catch (const std::exception& error) {
        Log::Error("Map {} cannot be loaded: {}", mapName, error.what());
        // Passed on after logging. Statics that were already overwritten are not put back, so the
        // previous battle's ground is gone even when loading fails.
        throw;
    }
}

int TerrainManager::GetIndexFromX(const HeightLine& line, float x) {
    // With a spacing of 10, x = 254 rounds to 250. The search skips element 0, which shares x = 0
    // with the first ground point.
    const int wanted = RoundToInt(x / static_cast<float>(pixelsDistance)) * pixelsDistance;
    for (int i = 1; i < Count(line); ++i) {
        if (ToInt(line[i].x) == wanted) return i;
    }
    return -1;
}

bool TerrainManager::PointIsOnLine(Vec2 p1, Vec2 p2, Vec2 q) {
    if (p1.x > p2.x) std::swap(p1, p2);
    // With the ends sorted from left to right, a negative cross product means below: for (0, 10)
    // to (10, 10) and q = (5, 4) it is 10 * -6 = -60. A point exactly on the segment gives 0 and
    // does not count.
    return p1.x <= q.x && q.x <= p2.x && Cross(p2 - p1, q - p1) < 0;
}
