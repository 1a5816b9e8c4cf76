#pragma once

#include "engine/render/pipeline/batcher.h"

// Hands the batcher a plain rectangle of the texture, as one run of two triangles.
inline void AddRectangle(Batcher& batcher, const TexturePtr& texture, const Rect& area) {
    constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    const DrawList::Point corners[] = {{.position = area.min},
                                       {.position = {area.max.x, area.min.y}},
                                       {.position = area.max},
                                       {.position = {area.min.x, area.max.y}}};
    batcher.Add(texture, corners, kQuad, area);
}
