#include "engine/render/pipeline/batcher.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/screen.h"
#include "engine/render/sheet.h"

namespace {

constexpr int kHighestStencil = 255;
constexpr float kCell = 64;  // canvas units
constexpr int kColumns = static_cast<int>(kCanvasWidth / kCell) + 1;
constexpr int kRows = static_cast<int>(kCanvasHeight / kCell) + 1;

// The cells that an area touches, those at the edge standing for everything beyond.
int CellOf(float at, int count) {
    return std::clamp(static_cast<int>(std::clamp(at / kCell, -1.f, static_cast<float>(count))), 0, count - 1);
}

constexpr float kFar = std::numeric_limits<float>::infinity();

// What a cell stands for: its square of the grid, those at the edge reaching on without end.
Rect RegionOf(int column, int row) {
    return {{column == 0 ? -kFar : column * kCell, row == 0 ? -kFar : row * kCell},
            {column == kColumns - 1 ? kFar : (column + 1) * kCell, row == kRows - 1 ? kFar : (row + 1) * kCell}};
}

// Whether the area reaches past every side of the region, so that it overlaps everything found in its cell.
bool Spans(const Rect& area, const Rect& region) {
    return area.min.x < region.min.x && area.min.y < region.min.y && area.max.x > region.max.x &&
           area.max.y > region.max.y;
}

template <class Visit>
void ForCells(const Rect& area, Visit visit) {
    for (int row = CellOf(area.min.y, kRows); row <= CellOf(area.max.y, kRows); ++row) {
        for (int column = CellOf(area.min.x, kColumns); column <= CellOf(area.max.x, kColumns); ++column) {
            visit(static_cast<std::size_t>(row) * kColumns + column, RegionOf(column, row));
        }
    }
}

}  // namespace

Batcher::Coverage::Coverage() : cells_(static_cast<std::size_t>(kColumns) * kRows) {}

// Each area overlaps everything that was in its cells and comes no lower, so one that spans a cell leaves nothing
// there worth keeping but its batch.
void Batcher::Coverage::Add(const Rect& area, std::size_t batch) {
    ForCells(area, [&](std::size_t index, const Rect& region) {
        Cell& cell = cells_[index];
        cell.highest = std::max(cell.highest, batch);
        if (Spans(area, region)) {
            cell.spanned = std::max(cell.spanned, batch);
            cell.partial.clear();
        } else if (batch > cell.spanned) {
            const auto place = std::ranges::upper_bound(cell.partial, batch, {}, &Entry::batch);
            cell.partial.insert(place, {area, batch});
        }
    });
}

std::size_t Batcher::Coverage::LastOver(const Rect& area, std::size_t floor) {
    std::size_t last = floor;
    ForCells(area, [&](std::size_t index, const Rect& region) {
        const Cell& cell = cells_[index];
        if (cell.highest <= last) return;
        if (Spans(area, region)) {
            last = cell.highest;
            return;
        }
        last = std::max(last, cell.spanned);
        // The highest first, so the first that overlaps is the cell's answer.
        for (auto entry = cell.partial.rbegin(); entry != cell.partial.rend() && entry->batch > last; ++entry) {
            ++visited_;
            if (entry->area.Overlaps(area)) {
                last = entry->batch;
                break;
            }
        }
    });
    return last;
}

void Batcher::Add(const TexturePtr& texture, std::span<const DrawList::Point> points, std::span<const int> triangles,
                  const Rect& bounds, const std::optional<Rect>& opaque) {
    const Sheet::Place* place = Sheet::PlaceOf(texture);
    if (const TexturePtr& source = place ? place->sheet->texture() : texture; source != run_.texture) {
        EndRun();
        run_.texture = source;
        run_.sheet = place ? place->sheet : nullptr;
    }
    runBounds_ = run_.indices.empty() ? bounds : runBounds_.Union(bounds);
    // A shape cut into pieces covers the same rectangle with each of them, and the first says it for all.
    const auto said = [&] {
        return !runCovers_.empty() && runCovers_.back().area.min == opaque->min &&
               runCovers_.back().area.max == opaque->max;
    };
    if (opaque && !said()) {
        runCovers_.push_back({.index = run_.indices.size(), .area = *opaque});
    }
    const auto first = static_cast<std::uint32_t>(list_.points.size());
    list_.points.insert(list_.points.end(), points.begin(), points.end());
    if (place) {
        for (auto& point : std::span(list_.points).subspan(first))
            point.uv = place->uv.min + place->uv.Size() * point.uv;
    }
    for (const int index : triangles) run_.indices.push_back(first + index);
}

void Batcher::EndRun() {
    const std::vector<DrawList::Cover> covers = std::exchange(runCovers_, {});
    if (run_.indices.empty()) return;
    const std::size_t place = BatchForRun();
    const std::size_t offset = place == list_.batches.size() ? 0 : list_.batches[place].indices.size();
    if (run_.shading == Shading::Sprite && run_.stencil == 0) {
        for (const DrawList::Cover& cover : covers) {
            list_.covers.push_back({.batch = place, .index = offset + cover.index, .area = cover.area});
        }
    }
    if (place == list_.batches.size()) {
        batchesOf_[KeyOf(run_)].push_back(place);
        list_.batches.push_back(run_);
    } else {
        auto& indices = list_.batches[place].indices;
        indices.insert(indices.end(), run_.indices.begin(), run_.indices.end());
    }
    coverage_.Add(runBounds_, place);
    run_.indices.clear();
}

void Batcher::Seal() {
    EndRun();
    firstOpenBatch_ = list_.batches.size();
}

Batcher::Key Batcher::KeyOf(const DrawList::Batch& batch) {
    return {batch.texture.get(), batch.shading, batch.stencil};
}

// The earliest batch of the run's kind that comes after the last one it overlaps. What lies under the first batch of
// its kind that is still open cannot keep it from that one, so only what lies above is looked at.
std::size_t Batcher::BatchForRun() {
    const auto kind = batchesOf_.find(KeyOf(run_));
    if (kind == batchesOf_.end()) return list_.batches.size();
    const auto open = std::ranges::lower_bound(kind->second, firstOpenBatch_);
    if (open == kind->second.end()) return list_.batches.size();
    const auto place = std::ranges::lower_bound(open, kind->second.end(), coverage_.LastOver(runBounds_, *open));
    return place == kind->second.end() ? list_.batches.size() : *place;
}

void Batcher::BeginMask(int depth) {
    EndRun();
    if (lastStencil_ + depth > kHighestStencil) {
        // The numbers start again, so nothing may join a batch that was masked by their first use.
        lastStencil_ = 0;
        firstOpenBatch_ = list_.batches.size();
    }
    run_.shading = Shading::Sprite;
}

void Batcher::NextMaskShape() {
    EndRun();
    run_.shading = run_.shading == Shading::Sprite ? Shading::BeginMask : Shading::NarrowMask;
    run_.stencil = ++lastStencil_;
}

void Batcher::DrawMasked(bool masked) {
    EndRun();
    run_.shading = Shading::Sprite;
    run_.stencil = masked ? lastStencil_ : 0;
}
