#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/field/battle_object_records.h"
#include "engine/scene/object.h"

class BattleObjectController;
class TankController;

// The ground as a row of points from left to right, closed at both ends down to height 0: element 0 is (0, 0), element
// k stands at x = (k - 1) * spacing, and the last one is (map width, 0).
using HeightLine = std::vector<Vec2>;

// The height of the line at x, or nothing beyond its ends. The two upright closing sides do not count.
std::optional<float> HeightAt(const HeightLine& line, float x);

// The ground of the current battle, and everything that has to follow it when it changes. Every battle overwrites it.
class TerrainManager {
public:
    static inline HeightLine vertices;
    static inline int MinGroundY = 168;  // no crater gets deeper
    static inline std::vector<Ref<TankController>> tanks;
    static inline std::vector<Ref<Object>> BattleObjectTransforms;
    static inline std::vector<Ref<BattleObjectController>> battleObjects;
    static inline Ref<Object> wall1;
    static inline Ref<Object> wall2;
    static inline std::array<int, 3> tankPositionsLeft{};
    static inline std::array<int, 3> tankPositionRight{};
    static inline int pixelsDistance = 10;
    static inline int mapWidth = 1360;
    // By the x of each point: true where the grass is gone.
    static inline std::map<int, bool> destroyedMapPoints;
    // The tanks that stand on ground changed by the last `Explode`; its caller seats them again.
    static inline std::vector<Ref<TankController>> MustBeSetPosition;

    // Reads a map, places its objects and the walls, and gives its line for the caller to store in `vertices`. A map
    // that is missing or damaged is logged, and throws.
    static HeightLine LoadMap(const std::string& mapName, std::span<const Template> objectTemplates,
                              Object& wall1transform, Object& wall2Transform,
                              std::span<const BattleObjectGift> battleObjectGifts);

    // The elements whose height changed, both ends included; these two values when none did.
    struct ChangedRange {
        int startIndex = 1000;
        int endIndex = -1000;
    };
    // Digs a crater of radius `takhrib` into the line, or throws up a mound when that is negative. Walls, objects and
    // whatever else stands on the ground follow it. `PolygonTester::Refresh` then shows the change.
    static ChangedRange Explode(HeightLine& inputMap, Vec2 point, int takhrib);

    // The first element from 1 on that stands at the multiple of the spacing nearest to x, or -1.
    static int GetIndexFromX(const HeightLine& line, float x);
    // Whether q lies under the segment.
    static bool PointIsOnLine(Vec2 p1, Vec2 p2, Vec2 q);
};
