/*
 * Draws the top of the ground: a line along the surface, and a swaying band built as a strip of
 * quads from `TerrainManager::vertices` and the flags in `destroyedMapPoints`. Once `Refresh` has
 * been called, `FrameStep` calls it every frame, so later changes to the line or the flags show by
 * themselves. The new mesh is built aside and replaces the shown one only when it is complete.
 */
#include "battle/field/terrain/surface.h"

#include "battle/field/terrain/ground.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace {

std::optional<bool> IsBare(int x) {
    const auto entry = TerrainManager::destroyedMapPoints.find(x);
    return entry == TerrainManager::destroyedMapPoints.end() ? std::nullopt : std::optional(entry->second);
}

// Nothing when a neighbour that matters has no flag.
std::optional<bool> HasBareNeighbour(int x) {
    const std::optional<bool> left = x >= 1 ? IsBare(x - TerrainManager::pixelsDistance) : false;
    // An empty optional also differs from false, so this passes on a missing flag as well as a
    // bare left side.
    if (left != false) return left;
    return x < TerrainManager::mapWidth ? IsBare(x + TerrainManager::pixelsDistance) : false;
}

// The band's top sways by whole pixels of the window, so that the band is painted again only when it has swayed by
// one: it sways by a pixel or so, slowly, across the whole field.
float OnWholePixels(float sway) {
    const Camera* camera = Camera::Main();
    const float perUnit = camera ? camera->WorldToScreenMatrix().xAxis.x : 1;
    return Ratio(WholePixels::Nearest({sway * perUnit, 0}).x, perUnit);
}

}  // namespace

void AppendStripQuad(std::vector<int>& triangles, int quad) {
    const int first = 2 * quad;
    // Quad 1 starts at vertex 2 and gives 2, 3, 4 and 4, 3, 5, both wound the same way.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void TerrainLineRenderer::Setup() {
    lr->SetWidth(static_cast<float>(height));
    object().anchoredPosition.y += offset;
}

void TerrainLineRenderer::SetMaterial(Sprite material) {
    lr->sprite = std::move(material);
}

void TerrainLineRenderer::SetVertices(const HeightLine& line) {
    if (lr && !line.empty()) lr->points = ExtendedBeyondView(line);
}

void TerrainLine::SetMaterial(Sprite material) {
    // The size has to be read before the move below. A sprite 136 wide on a map of 1360 gives a
    // scale of 10.
    meshRenderer->uvScale.x = Ratio(static_cast<float>(TerrainManager::mapWidth), material.Size().x);
    meshRenderer->sprite = std::move(material);
}

void TerrainLine::Refresh() {
    // Set before the early return, so that a refresh that lacked a flag is tried again in the next
    // frame.
    started_ = true;
    const HeightLine& line = TerrainManager::vertices;
    const int length = Count(line);
    const float sway = OnWholePixels(std::sin(t) * windPower);

    Mesh band;
    for (int i = 0; i < length; ++i) {
        const std::optional<bool> tapers = HasBareNeighbour(ToInt(line[i].x));
        if (!tapers) return;
        // The closing ends carry no ground height. With 10 elements, element 0 borrows from
        // element 1, and the last three borrow from element 6.
        const Vec2 source = line[std::max(std::min(i, length - 4), 1)];
        const Vec2 bottom = source + Vec2{0, static_cast<float>(offset)};
        const float u = static_cast<float>(i) / static_cast<float>(length);
        band.vertices.insert(band.vertices.end(),
                             {bottom, bottom + Vec2{sway, static_cast<float>(*tapers ? h - h / 2 : h)}});
        band.uv.insert(band.uv.end(), {{u, 0}, {u, 1}});

        const int x = ToInt(source.x);
        // Quad i reaches to the next point, so a bare flag at either end removes it. Its vertices
        // stay, because `AppendStripQuad` counts two for each point.
        const bool gone = IsBare(x) == true || IsBare(x + TerrainManager::pixelsDistance) == true;
        if (!gone && i < length - 1) AppendStripQuad(band.triangles, i);
    }
    meshRenderer->mesh = std::move(band);
}

void TerrainLine::FrameStep() {
    if (started_) Refresh();
    t += Time::Delta() * windSpeed;
}
