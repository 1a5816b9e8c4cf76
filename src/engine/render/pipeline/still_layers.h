#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/frame.h"

class Renderer;

// Chooses where the still layers of the next picture end. Software GL pays for every layer beneath a thing that moves
// each time it repaints it, so the layers beneath that stand still are kept as a picture, which a repaint copies, and
// only what lies above such a cut is painted again. It learns from each list who moved: a renderer whose triangles
// have not changed for a while is still. A cut goes beneath a renderer that moves where it spares the most layers of
// what stands still beneath the movers, up to a few of them, each worth the copy it costs.
class StillLayers {
public:
    // Whether a still layer ends just beneath this renderer's shapes.
    bool EndsBeneath(const Renderer& renderer) const;
    // Learns who moved in a finished list, from who painted which of its points in order, and chooses the cuts of
    // the next.
    void Saw(const DrawList& list, std::span<const PaintedRange> painted);

private:
    struct Seen {
        std::uint64_t fingerprint = 0;
        int stillFor = 0;  // lists
    };

    std::unordered_map<const Renderer*, Seen> seen_;
    std::vector<const Renderer*> cuts_;
};
