#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// Triangles in an object's own space. Vertices beyond the end of `uv` or `colors` get (0, 0) and white.
struct Mesh {
    std::vector<Vec2> vertices{};
    std::vector<int> triangles{};
    std::vector<Vec2> uv{};
    std::vector<Color> colors{};
};

// Shows a mesh, such as the ground. Coordinates 0..1 span the sprite, from its bottom left; they may go beyond that
// only on a sprite that tiles. Without a sprite the mesh is plain colour.
class MeshRenderer : public Renderer {
public:
    void Draw(Painter& painter) override;
    std::optional<Extent> Reach() const override;

    Mesh mesh;
    Sprite sprite;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset;
};
