/*
 * Builds the visible earth and its collider from TerrainManager::vertices. Init picks the arena's
 * pictures and then calls Refresh, which rebuilds the geometry and can be called again after each
 * change. Only the earth's mesh uses the widened line; the collider and the outline get the real
 * one.
 */
#include "battle/field/terrain/ground.h"

#include "battle/field/scenery/background.h"
#include "battle/field/terrain/surface.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

Triangulator::Triangulator(const HeightLine& line) {
    m_points.reserve(2 * line.size());
    // The closing points are left out: a line of 5 elements gives 3 map points, 6 mesh points and
    // 2 quads.
    for (int i = 1; i < Count(line) - 1; ++i) m_points.insert(m_points.end(), {{line[i].x, 0}, line[i]});
}

std::vector<int> Triangulator::Triangulate() const {
    std::vector<int> triangles;
    triangles.reserve(3 * m_points.size());
    for (int quad = 0; quad < Count(m_points) / 2 - 1; ++quad) AppendStripQuad(triangles, quad);
    return triangles;
}

HeightLine ExtendedBeyondView(HeightLine line) {
    constexpr float kExtension = 200;
    for (int i = 0; i < Count(line); ++i) {
        if (i < 2) line[i].x -= kExtension;
        if (i >= Count(line) - 3) line[i].x += kExtension;
    }
    return line;
}

void PolygonTester::Init() {
    const int arena = ShownArena();
    meshRenderer->sprite = ArenaSprite(arena, "ground");
    // Both texture coordinates count in map widths, but the picture is not square.
    meshRenderer->uvScale = {1, Ratio(meshRenderer->sprite.Size().x, meshRenderer->sprite.Size().y)};
    terrainLine->SetMaterial(ArenaSprite(arena, "outline"));
    terrainLine2->SetMaterial(ArenaSprite(arena, "grass"));
    verticesCount = Count(TerrainManager::vertices);
    Refresh();
}

void PolygonTester::Refresh() {
    const HeightLine& line = TerrainManager::vertices;
    const Triangulator strip(ExtendedBeyondView(line));
    Mesh& mesh = meshRenderer->mesh;
    mesh.vertices = mesh.uv = strip.m_points;
    // Height is divided by the map width too, which keeps the texture's proportions; uvScale
    // corrects for the picture's shape.
    for (Vec2& uv : mesh.uv) uv = uv / static_cast<float>(TerrainManager::mapWidth);
    mesh.triangles = strip.Triangulate();

    pc->SetPoints(line);
    terrainLine->SetVertices(line);
    terrainLine2->Refresh();
}
