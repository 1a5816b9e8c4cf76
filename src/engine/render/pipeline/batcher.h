#pragma once

#include <span>
#include <vector>

#include "engine/render/pipeline/draw_list.h"

// Gathers triangles into few draw calls. A run of triangles joins the earliest batch of its texture that it can reach
// without passing under something it overlaps, so a grid of cards costs as many calls as one card. Choosing among
// several textures in the shader would do the same, but software GL pays for that on every pixel.
class Batcher {
public:
    explicit Batcher(DrawList& list) : list_(list) {}

    void Add(const TexturePtr& texture, std::span<const DrawList::Point> points, std::span<const int> triangles,
             const Rect& bounds);
    // Files the triangles added so far. What follows is placed on its own, and nothing is in the list before this.
    void EndRun();

    // Starts a new stencil mask, made of `depth` nested shapes; each is announced by `NextMaskShape` and then added.
    void BeginMask(int depth);
    void NextMaskShape();
    // What is added from now on shows only inside the mask last written, or everywhere.
    void DrawMasked(bool masked);

private:
    // Where a batch has painted.
    struct Coverage {
        Rect all;
        std::vector<Rect> runs;

        bool Overlaps(const Rect& area) const;
    };

    std::size_t BatchForRun() const;

    DrawList& list_;
    std::vector<Coverage> coverage_;
    DrawList::Batch run_;
    Rect runBounds_;
    int lastStencil_ = 0;
    std::size_t firstOpenBatch_ = 0;
};
