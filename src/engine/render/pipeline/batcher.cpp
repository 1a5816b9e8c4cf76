#include "engine/render/pipeline/batcher.h"

#include <algorithm>

#include "engine/render/sheet.h"

namespace {

constexpr int kHighestStencil = 255;

}  // namespace

bool Batcher::Coverage::Overlaps(const Rect& area) const {
    return all.Overlaps(area) && std::ranges::any_of(runs, [&](const Rect& run) { return run.Overlaps(area); });
}

void Batcher::Add(const TexturePtr& texture, std::span<const DrawList::Point> points, std::span<const int> triangles,
                  const Rect& bounds) {
    const Sheet::Place* place = Sheet::PlaceOf(texture);
    if (const TexturePtr& source = place ? place->sheet->texture() : texture; source != run_.texture) {
        EndRun();
        run_.texture = source;
        run_.sheet = place ? place->sheet : nullptr;
    }
    runBounds_ = run_.indices.empty() ? bounds : runBounds_.Union(bounds);
    const auto first = static_cast<std::uint32_t>(list_.points.size());
    list_.points.insert(list_.points.end(), points.begin(), points.end());
    if (place) {
        for (auto& point : std::span(list_.points).subspan(first))
            point.uv = place->uv.min + place->uv.Size() * point.uv;
    }
    for (const int index : triangles) run_.indices.push_back(first + index);
}

void Batcher::EndRun() {
    if (run_.indices.empty()) return;
    const std::size_t place = BatchForRun();
    if (place == list_.batches.size()) {
        list_.batches.push_back(run_);
        coverage_.push_back({runBounds_, {runBounds_}});
    } else {
        auto& indices = list_.batches[place].indices;
        indices.insert(indices.end(), run_.indices.begin(), run_.indices.end());
        coverage_[place].all = coverage_[place].all.Union(runBounds_);
        coverage_[place].runs.push_back(runBounds_);
    }
    run_.indices.clear();
}

std::size_t Batcher::BatchForRun() const {
    std::size_t place = list_.batches.size();
    for (std::size_t i = place; i-- > firstOpenBatch_;) {
        const DrawList::Batch& batch = list_.batches[i];
        if (batch.texture == run_.texture && batch.shading == run_.shading && batch.stencil == run_.stencil) place = i;
        if (coverage_[i].Overlaps(runBounds_)) break;
    }
    return place;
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
