/*
 * Lays a strip of triangles along a path: points too close together are dropped, each one left
 * gets a row of vertices across the band, and neighbouring rows are joined. A line brings its own
 * points, while a trail gathers marks as its object moves and drops them as they age. ReachAlong
 * repeats the width and corner limits that PaintAlong draws with, so the two must change together.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/pipeline/painter.h"
#include "engine/scene/object.h"

namespace {

constexpr float kShortestStep = 0.01f;
constexpr float kLongestMitre = 2;
constexpr float kFeather = 0.5f;

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> path) {
    std::vector<Vec2> points;
    for (const Vec2 point : path) {
        // Measured from the last point kept, so tiny steps add up until one counts. The gaps this
        // leaves keep directions and the total length from being zero.
        if (points.empty() || Distance(points.back(), point) > kShortestStep) points.push_back(point);
    }
    return points;
}

// From a point to the band's left edge, for a half width of 1. It is longer in a corner, so the band keeps its width.
Vec2 Sideways(const std::vector<Vec2>& points, std::size_t i) {
    const auto leftOf = [&](std::size_t step) {
        const Vec2 ahead = (points[step + 1] - points[step]).Normalized();
        return Vec2{-ahead.y, ahead.x};
    };
    const Vec2 before = leftOf(i > 0 ? i - 1 : 0);
    // An end has one segment, which serves as both; this needs at least two points.
    const Vec2 after = leftOf(std::min(i, points.size() - 2));
    const Vec2 mitre = (before + after).Normalized();
    // A right angle gives 1 / 0.707, about 1.41; turns sharper than 120 degrees are held at 2.
    return mitre / std::max(Dot(mitre, after), 1 / kLongestMitre);
}

// Joins each row of `across` vertices to the next.
std::vector<int> StripTriangles(int rows, int across) {
    std::vector<int> triangles;
    triangles.reserve(6 * rows * across);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int i = row * across; i + 1 < (row + 1) * across; ++i) {
            // With two across, the first pair of triangles is 0, 1, 2 and 2, 1, 3.
            triangles.insert(triangles.end(), {i, i + 1, i + across, i + across, i + 1, i + across + 1});
        }
    }
    return triangles;
}

}  // namespace

void Ribbon::PaintAlong(Painter& painter, std::span<const Vec2> path) const {
    const std::vector<Vec2> points = WithoutRepeats(path);
    if (points.size() < 2) return;
    std::vector<float> along(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);

    const SpriteFrame& frame = sprite.Frame();
    const float tile = tileLength > 0 ? tileLength : frame.size.x;
    // Dividing by the whole length stretches the sprite once along the band; with tiles of 100, a
    // band of 250 runs to 2.5.
    const float repeatLength = sprite && frame.texture->repeats ? tile : along.back();
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float progress = along[i] / along.back();
        const float half = Lerp(startWidth, endWidth, progress) / 2;
        const Color shade = Lerp(startColor, endColor, progress);
        const Vec2 left = Sideways(points, i);
        const auto add = [&](float offset, float v, float alpha) {
            vertices.push_back({points[i] + left * offset, frame.UvAt({along[i] / repeatLength + tileOffset, v}),
                                shade.WithAlpha(shade.a * alpha)});
        };
        // A plain band of width 4 is solid to 1.5 from the middle and fades out by 2.5, so its
        // rows have four vertices and not two.
        const float core = sprite ? half : std::max(half - kFeather, 0.0f);
        if (!sprite) add(-half - kFeather, 0, 0);
        add(-core, 0, 1);
        add(core, 1, 1);
        if (!sprite) add(half + kFeather, 1, 0);
    }
    const int rows = static_cast<int>(points.size());
    painter.Triangles(frame.texture, vertices, StripTriangles(rows, static_cast<int>(vertices.size()) / rows));
}

Renderer::Extent Ribbon::ReachAlong(std::span<const Vec2> path, bool inWorld) const {
    if (path.empty()) return {{}, inWorld};
    Rect area{path.front(), path.front()};
    for (const Vec2 point : path) area = area.Union({point, point});
    // A corner lengthens the way to an edge by up to the longest mitre.
    const float reach = (std::max(std::abs(startWidth), std::abs(endWidth)) / 2 + kFeather) * kLongestMitre;
    // A width of 4 gives (2 + 0.5) * 2 = 5 on each side.
    return {{area.min - Vec2{reach, reach}, area.max + Vec2{reach, reach}}, inWorld};
}

void LineRenderer::Draw(Painter& painter) {
    if (worldSpace) painter.UseWorldSpace();
    PaintAlong(painter, points);
}

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::Clear() {
    marks_.clear();
}

void TrailRenderer::LateFrameStep() {
    // Marks age even when nothing is emitted, so a trail that has stopped still dies away.
    for (Mark& mark : marks_) mark.age += Time::Delta();
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age > seconds; });
    const Vec2 position = object().Position();
    if (emitting && (marks_.empty() || Distance(marks_.front().position, position) >= minDistance)) {
        marks_.insert(marks_.begin(), {position});
    }
}

std::vector<Vec2> TrailRenderer::Path() const {
    std::vector<Vec2> path;
    // The object itself comes first, so the band stays attached between marks; a mark in the same
    // place is dropped by WithoutRepeats.
    if (emitting) path.push_back(object().Position());
    for (const Mark& mark : marks_) path.push_back(mark.position);
    return path;
}

void TrailRenderer::Draw(Painter& painter) {
    painter.UseWorldSpace();
    PaintAlong(painter, Path());
}
