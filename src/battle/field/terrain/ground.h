#pragma once

#include "battle/field/terrain/terrain_manager.h"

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

// The ground as it is seen and felt, on the object "Terrain": the earth, its collider, its outline and its grass.
class PolygonTester final : public Component {
public:
    // The first build, once the map is loaded.
    void Init();
    // Follows `TerrainManager::vertices` after a change.
    void Refresh();

    Ref<TerrainLine> terrainLine2;
    int verticesCount = 0;
    Ref<HeightLineCollider> pc;
    Ref<MeshRenderer> meshRenderer;
    Ref<TerrainLineRenderer> terrainLine;
};
