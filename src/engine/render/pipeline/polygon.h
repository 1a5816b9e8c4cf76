#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

// A corner of something painted.
struct Vertex {
    Vec2 position;
    Vec2 uv{};
    Color color{};
};

// A small convex shape that can be cut by straight lines, which is how images are filled and masks clip.
class Polygon {
public:
    Polygon(const Vertex& a, const Vertex& b, const Vertex& c);
    Polygon(const Rect& area, const Rect& uv);

    // Keeps the part on the side of `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& area);

    std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }

private:
    static constexpr std::size_t kMostCorners = 8;  // a quad cut by four lines

    std::array<Vertex, kMostCorners> corners_;
    std::size_t count_;
};

// The four corners of a textured rectangle, counter-clockwise from the bottom left.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color = {});
