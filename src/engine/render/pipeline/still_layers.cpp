#include "engine/render/pipeline/still_layers.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "engine/render/screen.h"

namespace {

// Lists that a renderer's triangles must stay the same for before it counts as still.
constexpr int kSettled = 8;
constexpr std::size_t kMostStills = 1;
// Draw calls that a cut may add.
constexpr int kMostSplits = 3;
// A copy of a picture costs about half of painting a blended layer over it, and each still layer's picture is one more
// copy of what moves above it.
constexpr float kCopyCost = 0.5f;
// Each picture takes the memory of a canvas, so a cut must spare at least this share of a canvas a frame.
constexpr float kLeastGain = 0.01f;

std::uint64_t FingerprintOf(std::span<const DrawList::Point> points) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const DrawList::Point& point : points) {
        std::uint64_t words[3];
        static_assert(sizeof(point) == sizeof(words));
        std::memcpy(words, &point, sizeof(words));
        for (const std::uint64_t word : words) hash = (hash ^ word) * 0x100000001b3ULL;
    }
    return hash;
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

struct Item {
    const Renderer* renderer;
    Rect area;
    bool moves;
    std::uint64_t textures;  // a bit for each it paints with
};

// A bit for the texture of each point: the first 63 textures of the list have one each, and the others share the last.
std::vector<std::uint64_t> TextureBits(const DrawList& list) {
    std::vector<std::uint64_t> bits(list.points.size());
    std::unordered_map<const Texture*, int> numbers;
    for (const DrawList::Batch& batch : list.batches) {
        const int number = numbers.try_emplace(batch.texture.get(), std::min<int>(numbers.size(), 63)).first->second;
        for (const std::uint32_t index : batch.indices) bits[index] = std::uint64_t{1} << number;
    }
    return bits;
}

}  // namespace

bool StillLayers::EndsBeneath(const Renderer& renderer) const {
    return std::ranges::find(cuts_, &renderer) != cuts_.end();
}

void StillLayers::Saw(const DrawList& list, std::span<const PaintedRange> painted) {
    std::unordered_map<const Renderer*, Seen> seen;
    std::vector<Item> items;
    const std::vector<std::uint64_t> textureBits = TextureBits(list);
    for (const PaintedRange& range : painted) {
        const std::span points = std::span(list.points).subspan(range.first, range.end - range.first);
        if (points.empty()) continue;
        Rect area{points.front().position, points.front().position};
        for (const DrawList::Point& point : points) area = area.Union({point.position, point.position});
        Seen now{.fingerprint = FingerprintOf(points)};
        if (const auto before = seen_.find(range.renderer);
            before != seen_.end() && before->second.fingerprint == now.fingerprint) {
            now.stillFor = before->second.stillFor + 1;
        }
        seen[range.renderer] = now;
        std::uint64_t textures = 0;
        for (std::size_t point = range.first; point < range.end; ++point) textures |= textureBits[point];
        items.push_back({range.renderer, area.Intersection(kCanvasRect), now.stillFor < kSettled, textures});
    }
    seen_ = std::move(seen);

    // A cut keeps what is beneath it from joining the batches above, so each texture that both sides paint with costs
    // a draw call more.
    std::vector<std::uint64_t> below(items.size() + 1), above(items.size() + 1);
    for (std::size_t i = 0; i < items.size(); ++i) below[i + 1] = below[i] | items[i].textures;
    for (std::size_t i = items.size(); i-- > 0;) above[i] = above[i + 1] | items[i].textures;
    const auto splits = [&](std::size_t cut) { return std::popcount(below[cut] & above[cut]); };

    // For each mover, what stands still beneath it from each place in the order up to it: what a repaint of the mover
    // paints again when the nearest cut beneath lies there.
    std::vector<std::size_t> movers;
    std::vector<std::vector<float>> beneath;
    for (std::size_t m = 0; m < items.size(); ++m) {
        if (!items[m].moves || AreaOf(items[m].area) == 0) continue;
        std::vector<float> cost(m + 1);
        for (std::size_t j = m; j-- > 0;) {
            cost[j] = cost[j + 1] + (items[j].moves ? 0 : AreaOf(items[j].area.Intersection(items[m].area)));
        }
        movers.push_back(m);
        beneath.push_back(std::move(cost));
    }
    // What a set of cuts costs a frame: the still layers that the movers paint again, and a copy for each picture
    // above each of them.
    const auto cost = [&](const std::vector<std::size_t>& cuts) {
        float total = 0;
        for (std::size_t k = 0; k < movers.size(); ++k) {
            std::size_t nearest = 0;
            for (const std::size_t cut : cuts) {
                if (cut <= movers[k]) {
                    nearest = std::max(nearest, cut);
                    total += kCopyCost * AreaOf(items[movers[k]].area);
                }
            }
            total += beneath[k][nearest];
        }
        return total;
    };
    const float leastGain = kLeastGain * kCanvasWidth * kCanvasHeight;
    std::vector<std::size_t> chosen;
    float lowest = cost(chosen);
    while (chosen.size() < kMostStills) {
        std::optional<std::size_t> best;
        for (const std::size_t cut : movers) {
            if (cut == 0 || splits(cut) > kMostSplits || std::ranges::find(chosen, cut) != chosen.end()) continue;
            chosen.push_back(cut);
            if (const float with = cost(chosen); with < lowest - leastGain) lowest = with, best = cut;
            chosen.pop_back();
        }
        if (!best) break;
        chosen.push_back(*best);
    }
    // A new set of cuts paints everything beneath them again once, so the last ones stay while they serve nearly as
    // well.
    std::vector<std::size_t> kept;
    for (const Renderer* renderer : cuts_) {
        const auto found = std::ranges::find(items, renderer, &Item::renderer);
        if (found == items.end()) break;
        kept.push_back(static_cast<std::size_t>(found - items.begin()));
    }
    if (kept.size() == cuts_.size() && cost(kept) <= lowest + leastGain) return;
    cuts_.clear();
    for (const std::size_t cut : chosen) cuts_.push_back(items[cut].renderer);
}
