#pragma once

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/pipeline/draw_list.h"

// Gathers triangles into few draw calls. A run of triangles joins the earliest batch of its texture that it can reach
// without passing under something it overlaps, so a grid of cards costs as many calls as one card. Choosing among
// several textures in the shader would do the same, but software GL pays for that on every pixel. A run looks only at
// the batches of its own texture and at what was painted near it, so a frame of many runs costs no more than their sum.
class Batcher {
public:
    explicit Batcher(DrawList& list) : list_(list) {}

    // With `opaque`, the triangles paint that rectangle of the canvas wholly opaque, unless they are masked.
    void Add(const TexturePtr& texture, std::span<const DrawList::Point> points, std::span<const int> triangles,
             const Rect& bounds, const std::optional<Rect>& opaque = std::nullopt);
    // Files the triangles added so far. What follows is placed on its own, and nothing is in the list before this.
    void EndRun();
    // Files the triangles added so far, where nothing that follows may join them: the batches so far are a still layer.
    void Seal();

    // Starts a new stencil mask, made of `depth` nested shapes; each is announced by `NextMaskShape` and then added.
    void BeginMask(int depth);
    void NextMaskShape();
    // What is added from now on shows only inside the mask last written, or everywhere.
    void DrawMasked(bool masked);

    // How many of the areas painted earlier the runs so far were held against, which grows with their number alone.
    std::size_t AreasVisited() const { return coverage_.visited(); }

private:
    // Where the batches have painted, kept in the cells of a grid over the canvas.
    class Coverage {
    public:
        Coverage();
        void Add(const Rect& area, std::size_t batch);
        // The last batch that painted over the area, or `floor` when none after it did.
        std::size_t LastOver(const Rect& area, std::size_t floor);
        std::size_t visited() const { return visited_; }

    private:
        struct Entry {
            Rect area;
            std::size_t batch;
        };
        struct Cell {
            std::size_t highest = 0;     // of all that touched the cell
            std::size_t spanned = 0;     // of the areas that reach past all its sides
            std::vector<Entry> partial;  // the others above `spanned`, in the order of their batches
        };

        std::vector<Cell> cells_;
        std::size_t visited_ = 0;
    };

    using Key = std::tuple<const Texture*, Shading, int>;
    static Key KeyOf(const DrawList::Batch& batch);
    std::size_t BatchForRun();

    DrawList& list_;
    Coverage coverage_;
    std::map<Key, std::vector<std::size_t>> batchesOf_;  // in order
    DrawList::Batch run_;
    std::vector<DrawList::Cover> runCovers_;  // at indices of the run
    Rect runBounds_;
    int lastStencil_ = 0;
    std::size_t firstOpenBatch_ = 0;
};
