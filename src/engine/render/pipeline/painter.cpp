/*
 * Turns quads, convex shapes and meshes from local space into shaded points on the canvas and
 * hands them to the batcher. The pose given to Begin governs each shape until the next Begin: its
 * transform, clip, tint and blending. Each shape passes through Triangles, which places it, drops
 * it when it misses the clip and cuts it only when it must, and then through Add, which shades the
 * points. The point and index buffers are members reused from shape to shape, so what they hold
 * lasts only until a later call.
 */
#include "engine/render/pipeline/painter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/pipeline/batcher.h"
#include "engine/render/pipeline/window.h"
#include "engine/render/screen.h"

namespace {

// Adding a half before the cut rounds to the nearest byte: 0.5 gives 128 and 1 gives 255.
// Fractions must lie between 0 and 1, which Shade's clamping ensures.
std::uint8_t ToByte(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every vertex
    return static_cast<std::uint8_t>(fraction * 255 + 0.5f);
}

constexpr float kFilterTexels = 1;
constexpr float kHalfSizeFilterTexels = 4;

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}  // namespace

void Painter::Begin(const Pose& pose) {
    batcher_.EndRun();
    pose_ = pose;
}

// The longer axis decides, so a scale of 2 by 3 counts as 3. With no window, a canvas unit counts
// as one pixel.
float Painter::PixelsPerUnit() const {
    const Window* window = Window::Current();
    const float scale = std::max(pose_.localToCanvas.xAxis.Length(), pose_.localToCanvas.yAxis.Length());
    return window ? scale * window->PixelsPerUnit() : scale;
}

void Painter::Quad(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color) {
    Convex(texture, QuadCorners(area, uv, color));
}

void Painter::OpaqueQuad(const TexturePtr& texture, const Rect& area, const Rect& uv, const Rect& opaqueUv) {
    // Add passes this on with the points, so it is set only while this one quad is drawn.
    opaque_ = CoreOnCanvas(texture, area, uv, opaqueUv);
    Quad(texture, area, uv);
    opaque_.reset();
}

// Filtering reads the texels next to where it samples, and the half-size level reads twice as far from texels that may
// lie one off, so the core is trusted only this far inside its edges. A turned or faded quad, or light added, has
// none.
std::optional<Rect> Painter::CoreOnCanvas(const TexturePtr& texture, const Rect& area, const Rect& uv,
                                          const Rect& opaqueUv) const {
    const Affine& toCanvas = pose_.localToCanvas;
    // Shade's alpha is 0 for added light and lower for a faded quad, so one comparison rules out
    // both.
    if (Shade({}).a != 255 || toCanvas.xAxis.y != 0 || toCanvas.yAxis.x != 0) return std::nullopt;
    Rect core = area;
    if (texture) {
        const float texels = texture->hasHalfSize ? kHalfSizeFilterTexels : kFilterTexels;
        const Vec2 margin{texels / texture->Width(), texels / texture->Height()};
        // A quad may show only part of its texture, so the core is also limited to the uv that it
        // covers.
        const Rect inside = Rect{opaqueUv.min + margin, opaqueUv.max - margin}.Intersection(uv);
        if (inside.IsEmpty() || uv.IsEmpty()) return std::nullopt;
        // Maps uv linearly onto the area: with uv from 0.25 to 0.75, 0.5 lands in the middle.
        const auto place = [&](Vec2 at) {
            const Vec2 share{(at.x - uv.min.x) / uv.Width(), (at.y - uv.min.y) / uv.Height()};
            return area.min + (area.max - area.min) * share;
        };
        core = {place(inside.min), place(inside.max)};
    }
    const Rect onCanvas = toCanvas.Bounds(core).Intersection(pose_.clip);
    if (onCanvas.IsEmpty()) return std::nullopt;
    return onCanvas;
}

void Painter::Convex(const TexturePtr& texture, std::span<const Vertex> corners) {
    Triangles(texture, corners, Fan(corners.size()));
}

void Painter::Triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> triangles) {
    if (triangles.empty() || (texture && texture.get() == target_)) return;
    // A negative index turns into a huge unsigned one, so a single comparison catches both ends.
    const auto isOutside = [&](int index) { return static_cast<std::size_t>(index) >= vertices.size(); };
    if (triangles.size() % 3 != 0 || std::any_of(triangles.begin(), triangles.end(), isOutside)) {
        throw std::out_of_range("A mesh's triangles do not match its vertices");
    }
    onCanvas_.assign(vertices.begin(), vertices.end());
    // Reading the first vertex is valid because the checks above let through only triangles whose
    // indices exist.
    const Vec2 first = pose_.localToCanvas.Point(vertices[0].position);
    Rect bounds{first, first};
    for (Vertex& vertex : onCanvas_) {
        vertex.position = pose_.localToCanvas.Point(vertex.position);
        bounds = bounds.Union({vertex.position, vertex.position});
    }
    if (!bounds.Overlaps(pose_.clip)) return;

    const TexturePtr& picture = texture ? texture : Texture::White();
    // The card clips to the canvas by itself. Masks are cut here, which keeps them from splitting batches.
    if (Encloses(pose_.clip, bounds) || Encloses(pose_.clip, kCanvasRect)) {
        Add(picture, onCanvas_, triangles, bounds);
    } else {
        AddClipped(picture, triangles, bounds.Intersection(pose_.clip));
    }
}

void Painter::AddClipped(const TexturePtr& texture, std::span<const int> triangles, const Rect& bounds) {
    // Each of the clip's four edges adds at most one corner to a triangle, so a piece has at most
    // seven; five corners take the first nine indices.
    static constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        Polygon piece(onCanvas_[triangles[i]], onCanvas_[triangles[i + 1]], onCanvas_[triangles[i + 2]]);
        piece.CutTo(pose_.clip);
        const std::size_t corners = piece.Corners().size();
        if (corners >= 3) Add(texture, piece.Corners(), std::span(kFan).first(3 * (corners - 2)), bounds);
    }
}

void Painter::Add(const TexturePtr& texture, std::span<const Vertex> onCanvas, std::span<const int> triangles,
                  const Rect& bounds) {
    // A silhouette wins over grey. Any value but zero makes a sprite's batch use the program that
    // handles grey.
    const float grey = pose_.silhouette ? -1.0f : pose_.grey ? 1.0f : 0.0f;
    points_.clear();
    for (const Vertex& vertex : onCanvas) {
        points_.push_back({vertex.position, vertex.uv, Shade(vertex.color), grey});
    }
    batcher_.Add(texture, points_, triangles, bounds, opaque_);
}

// The nth triangle is 0, n, n + 1 whatever the number of corners, so one growing list serves each
// size: four corners take its first six indices.
std::span<const int> Painter::Fan(std::size_t corners) {
    if (corners < 3) return {};
    const std::size_t indices = 3 * (corners - 2);
    while (fan_.size() < indices) {
        const int next = static_cast<int>(fan_.size() / 3) + 1;
        fan_.insert(fan_.end(), {0, next, next + 1});
    }
    return {fan_.data(), indices};
}

// Colours are multiplied by alpha, as the blending expects: full red at half alpha gives 128, 0,
// 0, 128. Added light has an alpha of 0, which keeps all of what lies beneath.
Pixel Painter::Shade(Color color) const {
    const Color& tint = pose_.tint;
    const float alpha = Clamp01(color.a * tint.a) * Clamp01(pose_.alpha);
    return {ToByte(Clamp01(color.r * tint.r) * alpha), ToByte(Clamp01(color.g * tint.g) * alpha),
            ToByte(Clamp01(color.b * tint.b) * alpha), ToByte(pose_.additive ? 0 : alpha)};
}
