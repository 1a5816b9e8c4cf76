#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/pipeline/draw_list.h"

// A block of a framebuffer, in pixels.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Viewport&) const = default;
};

// Finds the blocks of a picture that a new draw list paints differently from the list before, so that only those are
// painted again. The picture is cut into square tiles, and each tile keeps a fingerprint of all that is drawn over it,
// in order: the triangles, their shading, their stencil, and what their texture shows.
class Repaint {
public:
    // A block of tiles, or of pixels, from `x0`, `y0` up to but not including `x1`, `y1`.
    struct Span {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
        int Area() const { return (x1 - x0) * (y1 - y0); }
        bool Overlaps(const Span& other) const;
        bool Holds(const Span& other) const;
        Span Union(const Span& other) const;
    };

    // The blocks of a `width` × `height` picture that `list` changes: a few, and none when it changes nothing. The
    // whole picture at first, after a change of size and after `Forget`.
    std::vector<Viewport> Regions(const DrawList& list, int width, int height);
    // The same for the picture of each of the list's still layers, bottom first, as the last `Regions` found them. A
    // layer is painted whole when it is new.
    const std::vector<std::vector<Viewport>>& StillRegions() const { return stillRegions_; }
    // Whether a batch of the list last given can paint inside a block.
    bool Reaches(std::size_t batch, const Viewport& region) const;
    // The corners of those triangles of a batch of `list`, the list last given, that can paint inside a block, in
    // their order: none when the batch does not reach it. Good until the next call.
    std::span<const std::uint32_t> TrianglesIn(const DrawList& list, std::size_t batch, const Viewport& region);
    // Paints everything again next time, as when what the picture held is lost.
    void Forget();

    // How the last list was judged, for a developer's look at what changes: the tiles in a row, how many there are,
    // and how many of them changed.
    int Columns() const { return columns_; }
    int TileCount() const { return columns_ * rows_; }
    int ChangedTiles() const { return changedTiles_; }
    // The tiles that a triangle of a batch can touch, at the size last given, and what it leaves on their fingerprints.
    void ForTilesOf(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c,
                    const std::function<void(int x, int y)>& visit) const;
    // A sprite's triangle whose corners are all of no colour and no alpha leaves the picture as it was, so the tiles
    // need not know of it: the last moments of a fading particle, say.
    static bool PaintsNothing(const DrawList::Batch& batch, const DrawList::Point& a, const DrawList::Point& b,
                              const DrawList::Point& c);
    static std::uint64_t TriangleFingerprint(const DrawList::Batch& batch, const DrawList::Point& a,
                                             const DrawList::Point& b, const DrawList::Point& c);

private:
    Span PixelsOf(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c) const;
    Span TilesIn(const Span& pixels) const;
    std::vector<Span> ChangedBlocks(const std::vector<std::uint64_t>& next, const std::vector<std::uint64_t>& last);
    std::vector<Viewport> BlocksOf(const std::vector<std::uint64_t>& next, const std::vector<std::uint64_t>& last,
                                   bool whole);
    Viewport ToPixels(const Span& tiles) const;

    int width_ = 0, height_ = 0;
    int columns_ = 0, rows_ = 0;
    bool forgotten_ = true;
    int changedTiles_ = 0;
    std::vector<std::uint64_t> tiles_;
    std::vector<std::vector<std::uint64_t>> stillTiles_;  // of each still layer's picture
    std::vector<std::vector<Viewport>> stillRegions_;
    std::vector<Span> batchPixels_;
    // The tiles around each triangle of the list, each batch's from the first of them on, and none around one that
    // paints nothing.
    std::vector<std::size_t> firstTriangles_;
    std::vector<Span> triangleTiles_;
    std::vector<std::uint32_t> trianglesIn_;
};
