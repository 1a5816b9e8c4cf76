#include "engine/render/pipeline/repaint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

#include "engine/render/screen.h"

namespace {

constexpr int kTile = 16;  // pixels
// More blocks than this are painted as the one that holds them all.
constexpr std::size_t kMostBlocks = 64;
// Each block draws the batches over it again, so neighbours join while that costs less than this many tiles more.
constexpr int kBlockCost = 4;
constexpr std::size_t kMostRegions = 24;
constexpr std::uint64_t kPartedHere = 0x57111a7e5;

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    std::uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint64_t MixPoint(std::uint64_t seed, const DrawList::Point& point) {
    static_assert(sizeof(DrawList::Point) == 3 * sizeof(std::uint64_t));
    std::uint64_t words[3];
    std::memcpy(words, &point, sizeof(words));
    return Mix(Mix(Mix(seed, words[0]), words[1]), words[2]);
}

std::uint64_t MixColor(std::uint64_t seed, Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a})
        seed = Mix(seed, std::bit_cast<std::uint32_t>(channel));
    return seed;
}

std::uint64_t FingerprintOf(const DrawList& list);

// A render texture shows its drawing, so two that draw the same show the same, even from one frame to the next.
std::uint64_t FingerprintOf(const Texture& texture) {
    const DrawList* drawing = texture.Drawing();
    if (!drawing) return texture.Version();
    return Mix(Mix(Mix(FingerprintOf(*drawing), texture.Width()), texture.Height()), texture.repeats);
}

std::uint64_t KeyOf(const DrawList::Batch& batch) {
    return Mix(Mix(FingerprintOf(*batch.texture), static_cast<std::uint64_t>(batch.shading)), batch.stencil);
}

std::uint64_t FingerprintOf(const DrawList& list) {
    std::uint64_t fingerprint = MixColor(0, list.background);
    for (const DrawList::Batch& batch : list.batches) {
        fingerprint = Mix(fingerprint, KeyOf(batch));
        for (const std::uint32_t index : batch.indices) fingerprint = MixPoint(fingerprint, list.points[index]);
    }
    return fingerprint;
}

std::uint64_t MixTriangle(std::uint64_t key, const DrawList::Point& a, const DrawList::Point& b,
                          const DrawList::Point& c) {
    return MixPoint(MixPoint(MixPoint(key, a), b), c);
}

// A triangle's edges in pixels, turned so that its inside lies to the left of each.
class Edges {
public:
    Edges(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c, double toX, double toY) {
        const DrawList::Point* corners[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            xs_[i] = corners[i]->position.x * toX;
            ys_[i] = corners[i]->position.y * toY;
        }
        const double area = (xs_[1] - xs_[0]) * (ys_[2] - ys_[0]) - (ys_[1] - ys_[0]) * (xs_[2] - xs_[0]);
        cuts_ = std::isfinite(area) && area != 0;
        turn_ = area > 0 ? 1 : -1;
    }

    // Whether the pixels from `x0`, `y0` to `x1`, `y1` lie wholly outside one of the edges: the test of the farthest
    // corner inward. Only a triangle with an area can tell.
    bool Misses(double x0, double y0, double x1, double y1) const {
        if (!cuts_) return false;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const double ex = (xs_[j] - xs_[i]) * turn_, ey = (ys_[j] - ys_[i]) * turn_;
            const double x = ey > 0 ? x0 : x1, y = ex > 0 ? y1 : y0;
            if (ex * (y - ys_[i]) - ey * (x - xs_[i]) < 0) return true;
        }
        return false;
    }

    // The same for a block of tiles, with a pixel to spare all round.
    bool Misses(const Repaint::Span& tiles) const {
        return Misses(tiles.x0 * kTile - 1.0, tiles.y0 * kTile - 1.0, tiles.x1 * kTile + 1.0, tiles.y1 * kTile + 1.0);
    }

private:
    double xs_[3], ys_[3];
    double turn_ = 1;
    bool cuts_ = false;
};

// A long thin or turned triangle covers only a part of the tiles around it, and the others need not know of it: only
// the tiles that the triangle overlaps, with a pixel to spare all round, are visited.
// `tiles` holds the triangle, and `toX`, `toY` turn its place into pixels.
template <class Visit>
void ForTilesUnder(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c,
                   const Repaint::Span& tiles, double toX, double toY, const Visit& visit) {
    const Edges edges(a, b, c, toX, toY);
    const bool cuts = tiles.Area() > 1;
    for (int y = tiles.y0; y < tiles.y1; ++y) {
        for (int x = tiles.x0; x < tiles.x1; ++x) {
            if (cuts && edges.Misses(Repaint::Span{x, y, x + 1, y + 1})) continue;
            visit(x, y);
        }
    }
}

// What it costs to paint two blocks as the one that holds both, over painting them apart.
int Waste(const auto& a, const auto& b) {
    return a.Union(b).Area() - a.Area() - b.Area() - kBlockCost;
}

}  // namespace

bool Repaint::Span::Overlaps(const Span& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

bool Repaint::Span::Holds(const Span& other) const {
    return x0 <= other.x0 && other.x1 <= x1 && y0 <= other.y0 && other.y1 <= y1;
}

Repaint::Span Repaint::Span::Union(const Span& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

std::vector<Viewport> Repaint::Regions(const DrawList& list, int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        columns_ = (width + kTile - 1) / kTile;
        rows_ = (height + kTile - 1) / kTile;
        forgotten_ = true;
    }
    std::vector<std::uint64_t> next(static_cast<std::size_t>(columns_) * rows_, MixColor(0, list.background));
    batchPixels_.assign(list.batches.size(), {});
    firstTriangles_.clear();
    triangleTiles_.clear();
    const bool whole = std::exchange(forgotten_, false);
    // A still layer's picture holds what its batches paint, so its tiles are those of the whole list so far.
    stillTiles_.resize(list.stills.size());
    stillRegions_.resize(list.stills.size());
    std::size_t still = 0;
    const auto endStills = [&](std::size_t batches) {
        for (; still < list.stills.size() && list.stills[still] <= batches; ++still) {
            std::vector<std::uint64_t>& last = stillTiles_[still];
            stillRegions_[still] = BlocksOf(next, last, whole || last.size() != next.size());
            last = next;
            // What lies beneath the last still layer is blended in a picture of its own, and a window's buffer may
            // round a blend otherwise, so a tile whose triangles are parted differently is painted again.
            if (still + 1 == list.stills.size()) {
                for (std::uint64_t& tile : next) tile = Mix(tile, kPartedHere);
            }
        }
    };
    const double toX = static_cast<double>(width_) / kCanvasWidth;
    const double toY = static_cast<double>(height_) / kCanvasHeight;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        endStills(i);
        const DrawList::Batch& batch = list.batches[i];
        const std::uint64_t key = KeyOf(batch);
        firstTriangles_.push_back(triangleTiles_.size());
        for (std::size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
            const DrawList::Point& a = list.points[batch.indices[corner]];
            const DrawList::Point& b = list.points[batch.indices[corner + 1]];
            const DrawList::Point& c = list.points[batch.indices[corner + 2]];
            const Span pixels = PixelsOf(a, b, c);
            Span& tiles = triangleTiles_.emplace_back();
            if (pixels.IsEmpty() || PaintsNothing(batch, a, b, c)) continue;
            batchPixels_[i] = batchPixels_[i].Union(pixels);
            tiles = TilesIn(pixels);
            const std::uint64_t triangle = MixTriangle(key, a, b, c);
            ForTilesUnder(a, b, c, tiles, toX, toY, [&](int x, int y) {
                std::uint64_t& tile = next[static_cast<std::size_t>(y) * columns_ + x];
                tile = Mix(tile, triangle);
            });
        }
    }
    endStills(list.batches.size());
    const std::vector<Viewport> regions = BlocksOf(next, tiles_, whole);
    tiles_ = std::move(next);
    return regions;
}

// The blocks that differ from `last`, or all of the picture.
std::vector<Viewport> Repaint::BlocksOf(const std::vector<std::uint64_t>& next, const std::vector<std::uint64_t>& last,
                                        bool whole) {
    if (whole) changedTiles_ = columns_ * rows_;
    const std::vector<Span> blocks = whole ? std::vector{Span{0, 0, columns_, rows_}} : ChangedBlocks(next, last);
    std::vector<Viewport> regions;
    for (const Span& block : blocks) regions.push_back(ToPixels(block));
    return regions;
}

bool Repaint::Reaches(std::size_t batch, const Viewport& region) const {
    const Span& pixels = batchPixels_.at(batch);
    return pixels.x0 < region.x + region.width && region.x < pixels.x1 && pixels.y0 < region.y + region.height &&
           region.y < pixels.y1;
}

std::span<const std::uint32_t> Repaint::TrianglesIn(const DrawList& list, std::size_t batch, const Viewport& region) {
    if (!Reaches(batch, region)) return {};
    const std::vector<std::uint32_t>& indices = list.batches[batch].indices;
    const Span block = TilesIn({region.x, region.y, region.x + region.width, region.y + region.height});
    const std::span tiles = std::span(triangleTiles_).subspan(firstTriangles_[batch], indices.size() / 3);
    const double toX = static_cast<double>(width_) / kCanvasWidth;
    const double toY = static_cast<double>(height_) / kCanvasHeight;
    trianglesIn_.clear();
    for (std::size_t triangle = 0; triangle < tiles.size(); ++triangle) {
        const Span& around = tiles[triangle];
        if (!around.Overlaps(block)) continue;
        const std::uint32_t* corners = &indices[3 * triangle];
        // One whose tiles are all in the block needs no closer look.
        const auto misses = [&] {
            return Edges(list.points[corners[0]], list.points[corners[1]], list.points[corners[2]], toX, toY)
                .Misses(block);
        };
        if (!block.Holds(around) && misses()) continue;
        trianglesIn_.insert(trianglesIn_.end(), corners, corners + 3);
    }
    if (trianglesIn_.size() == 3 * tiles.size()) return indices;
    return trianglesIn_;
}

void Repaint::Forget() {
    forgotten_ = true;
}

// Every pixel that the triangle can touch, and one more around them, within the picture.
Repaint::Span Repaint::PixelsOf(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c) const {
    const float xs[] = {a.position.x, b.position.x, c.position.x};
    const float ys[] = {a.position.y, b.position.y, c.position.y};
    const auto [left, right] = std::minmax({xs[0], xs[1], xs[2]});
    const auto [bottom, top] = std::minmax({ys[0], ys[1], ys[2]});
    if (!std::isfinite(left + right + bottom + top)) return {0, 0, width_, height_};
    const float toX = static_cast<float>(width_) / kCanvasWidth;
    const float toY = static_cast<float>(height_) / kCanvasHeight;
    const auto pixel = [](float at, int size) { return static_cast<int>(std::clamp(at, -1.f, size + 1.f)); };
    return {std::max(pixel(std::floor(left * toX), width_) - 1, 0),
            std::max(pixel(std::floor(bottom * toY), height_) - 1, 0),
            std::min(pixel(std::ceil(right * toX), width_) + 1, width_),
            std::min(pixel(std::ceil(top * toY), height_) + 1, height_)};
}

void Repaint::ForTilesOf(const DrawList::Point& a, const DrawList::Point& b, const DrawList::Point& c,
                         const std::function<void(int x, int y)>& visit) const {
    ForTilesUnder(a, b, c, TilesIn(PixelsOf(a, b, c)), static_cast<double>(width_) / kCanvasWidth,
                  static_cast<double>(height_) / kCanvasHeight, visit);
}

bool Repaint::PaintsNothing(const DrawList::Batch& batch, const DrawList::Point& a, const DrawList::Point& b,
                            const DrawList::Point& c) {
    return batch.shading == Shading::Sprite && a.color == Pixel{} && b.color == Pixel{} && c.color == Pixel{};
}

std::uint64_t Repaint::TriangleFingerprint(const DrawList::Batch& batch, const DrawList::Point& a,
                                           const DrawList::Point& b, const DrawList::Point& c) {
    return MixTriangle(KeyOf(batch), a, b, c);
}

Repaint::Span Repaint::TilesIn(const Span& pixels) const {
    return {pixels.x0 / kTile, pixels.y0 / kTile, (pixels.x1 + kTile - 1) / kTile, (pixels.y1 + kTile - 1) / kTile};
}

// The tiles whose fingerprints changed, as runs along each row, each run stacked onto the block above it where that
// costs less than a block of its own, and neighbouring blocks joined.
std::vector<Repaint::Span> Repaint::ChangedBlocks(const std::vector<std::uint64_t>& next,
                                                  const std::vector<std::uint64_t>& last) {
    std::vector<Span> blocks;
    changedTiles_ = 0;
    const auto changed = [&](int x, int y) {
        const std::size_t tile = static_cast<std::size_t>(y) * columns_ + x;
        return next[tile] != last[tile];
    };
    std::size_t firstOfRowAbove = 0;
    for (int y = 0; y < rows_; ++y) {
        const std::size_t firstOfRow = blocks.size();
        std::vector<Span> runs;
        for (int x = 0; x < columns_;) {
            if (!changed(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns_ && changed(x, y)) ++x;
            changedTiles_ += x - start;
            const Span run{start, y, x, y + 1};
            if (!runs.empty() && Waste(runs.back(), run) <= 0) {
                runs.back() = runs.back().Union(run);
            } else {
                runs.push_back(run);
            }
        }
        for (const Span& run : runs) {
            Span* best = nullptr;
            for (std::size_t i = firstOfRowAbove; i < firstOfRow; ++i) {
                Span& block = blocks[i];
                if (block.y1 == y && Waste(block, run) <= 0 && (!best || Waste(block, run) < Waste(*best, run))) {
                    best = &block;
                }
            }
            if (best) {
                *best = best->Union(run);
            } else {
                blocks.push_back(run);
            }
        }
        // Blocks that grew into this row are the ones the next row can stack onto.
        std::stable_partition(blocks.begin() + static_cast<std::ptrdiff_t>(firstOfRowAbove), blocks.end(),
                              [&](const Span& block) { return block.y1 <= y; });
        firstOfRowAbove = static_cast<std::size_t>(
            std::ranges::find_if(blocks.begin() + static_cast<std::ptrdiff_t>(firstOfRowAbove), blocks.end(),
                                 [&](const Span& block) { return block.y1 > y; }) -
            blocks.begin());
    }
    if (blocks.size() > kMostBlocks) {
        Span all;
        for (const Span& block : blocks) all = all.Union(block);
        return {all};
    }
    while (blocks.size() > 1) {
        std::size_t first = 0, second = 1;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                if (Waste(blocks[i], blocks[j]) < Waste(blocks[first], blocks[second])) first = i, second = j;
            }
        }
        if (blocks.size() <= kMostRegions && Waste(blocks[first], blocks[second]) > 0) break;
        blocks[first] = blocks[first].Union(blocks[second]);
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(second));
    }
    return blocks;
}

Viewport Repaint::ToPixels(const Span& tiles) const {
    const int x = tiles.x0 * kTile, y = tiles.y0 * kTile;
    return {x, y, std::min(tiles.x1 * kTile, width_) - x, std::min(tiles.y1 * kTile, height_) - y};
}
