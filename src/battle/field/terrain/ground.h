#pragma once

#include "battle/field/terrain/terrain_manager.h"
#include "engine/render/sprite.h"

class HeightLineCollider;
class MeshRenderer;
class TerrainLine;
class TerrainLineRenderer;

// Cuts the area under a height line into one quad for each pair of neighbouring map points.
class Triangulator {
public:
    explicit Triangulator(const HeightLine& line);

    std::vector<int> Triangulate() const;

    std::vector<Vec2> m_points;  // for each map point its foot, then the point itself
};

// The line with its ends pulled outwards, so that a shaking camera never sees where the ground stops.
HeightLine ExtendedBeyondView(HeightLine line);

// The entry for the battle's background; the first one when the server names a background that is not there.
Sprite MaterialOfBackground(const std::vector<std::string>& materials);

// The ground as it is seen and felt, on the object "Terrain": the earth, its collider, its outline and its grass.
class PolygonTester final : public Component {
public:
    // The first build, once the map is loaded.
    void Init();
    // Follows `TerrainManager::vertices` after a change.
    void Refresh();

    Ref<TerrainLine> terrainLine2;
    std::vector<std::string> materials;  // sprite names, by background
    int verticesCount = 0;
    Ref<HeightLineCollider> pc;
    Ref<MeshRenderer> meshRenderer;
    Ref<TerrainLineRenderer> terrainLine;
};
