#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

class Sheet;

enum class Shading : std::uint8_t {
    Sprite,
    BeginMask,   // writes `stencil` wherever the picture is solid
    NarrowMask,  // the same, but only inside the mask written as `stencil` - 1
    Crt,
};

// One finished picture as triangles on the canvas, ready for the graphics card. Building it needs no GL.
struct DrawList {
    struct Point {
        Vec2 position;
        Vec2 uv;
        Pixel color;  // an alpha of 0 under a colour adds light
        float grey;   // 1 drains the colour; -1 keeps nothing of the picture but its shape
    };

    // The triangles of one draw call.
    struct Batch {
        TexturePtr texture;
        std::shared_ptr<const Sheet> sheet;  // when the texture is a sheet's
        Shading shading = Shading::Sprite;
        int stencil = 0;  // when not 0, a sprite shows only where a mask wrote this
        std::vector<std::uint32_t> indices;
    };

    // A rectangle of the canvas that a batch's triangles from `index` on paint wholly opaque, with no mask: nothing
    // that comes before them there, in their batch or in one beneath, shows.
    struct Cover {
        std::size_t batch = 0;
        std::size_t index = 0;  // of the first corner, among the batch's indices
        Rect area;
    };

    Color background{0, 0, 0, 0};
    std::vector<Point> points;
    std::vector<Batch> batches;
    std::vector<Cover> covers;
    // Where still layers end, bottom first: each counts the batches beneath it, which have stood still for a while. A
    // window keeps a picture of each and paints what lies above over a copy of it. Painting the list whole ignores
    // them.
    std::vector<std::size_t> stills;
};
