/*
 * Hands a mesh to the painter with its coordinates mapped into the sprite's part of the texture,
 * and reports the box around its vertices as its reach.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/pipeline/painter.h"

std::optional<Renderer::Extent> MeshRenderer::Reach() const {
    // A mesh of triangles without vertices is drawn, so that the fault is heard of.
    if (mesh.vertices.empty()) return std::nullopt;
    Rect area{mesh.vertices.front(), mesh.vertices.front()};
    for (const Vec2 vertex : mesh.vertices) area = area.Union({vertex, vertex});
    return Extent{area};
}

void MeshRenderer::Draw(Painter& painter) {
    const SpriteFrame& frame = sprite.Frame();
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Scale and offset apply to a missing coordinate too, so such a vertex lands at
        // `uvOffset`.
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2{};
        vertices[i].position = mesh.vertices[i];
        vertices[i].uv = frame.UvAt(uv * uvScale + uvOffset);
        if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
    }
    painter.Triangles(frame.texture, vertices, mesh.triangles);
}
