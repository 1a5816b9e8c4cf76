#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/polygon.h"

class Batcher;

// What a renderer draws with. It takes shapes in the object's own space, moves them onto the canvas, tints and clips
// them, and hands them to the batcher. Colours are plain, not premultiplied. A null texture paints solid colour.
class Painter {
public:
    // How one renderer's shapes reach the canvas.
    struct Pose {
        Affine localToCanvas;
        Affine worldToCanvas;
        Rect clip;
        Color tint{};
        float alpha = 1;
        bool additive = false;
        bool grey = false;
        bool silhouette = false;
    };

    // Shapes textured with `target` are left out, since a picture cannot be drawn into itself.
    explicit Painter(Batcher& batcher, const Texture* target = nullptr) : batcher_(batcher), target_(target) {}

    void Begin(const Pose& pose);

    // These last until the renderer's `Draw` returns. The tint starts as the renderer's colour; a label replaces it so
    // that its outline keeps a colour of its own. The alpha of the groups above always applies.
    void SetTint(Color tint) { pose_.tint = tint; }
    void UseWorldSpace() { pose_.localToCanvas = pose_.worldToCanvas; }
    const Affine& WorldToCanvas() const { return pose_.worldToCanvas; }
    // Pictures give only their shape, which is filled with the tint.
    void UseSilhouettes() { pose_.silhouette = true; }

    // How many of the window's pixels one unit of the object covers: what lettering needs to be drawn crisply.
    float PixelsPerUnit() const;

    void Quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color = {});
    // The same, where every texel inside `opaqueUv` is wholly opaque, or a plain rectangle without a texture: nothing
    // beneath its core then needs painting.
    void OpaqueQuad(const TexturePtr& texture, const Rect& area, const Rect& uv, const Rect& opaqueUv);
    void Convex(const TexturePtr& texture, std::span<const Vertex> corners);
    // Three indices into `vertices` for each triangle, wound either way. Throws for an index outside them.
    void Triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> triangles);

private:
    void AddClipped(const TexturePtr& texture, std::span<const int> triangles, const Rect& bounds);
    void Add(const TexturePtr& texture, std::span<const Vertex> onCanvas, std::span<const int> triangles,
             const Rect& bounds);
    std::span<const int> Fan(std::size_t corners);
    std::optional<Rect> CoreOnCanvas(const TexturePtr& texture, const Rect& area, const Rect& uv,
                                     const Rect& opaqueUv) const;
    Pixel Shade(Color color) const;

    Batcher& batcher_;
    const Texture* target_;
    Pose pose_;
    std::optional<Rect> opaque_;  // on the canvas, of the quad being painted
    // Scratch space, kept to spare an allocation for each shape.
    std::vector<Vertex> onCanvas_;
    std::vector<DrawList::Point> points_;
    std::vector<int> fan_;
};
