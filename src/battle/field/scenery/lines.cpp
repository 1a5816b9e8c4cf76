/*
 * Feeds line renderers with world-space points so that a line can join two objects, run dashes
 * between fixed ends or trail behind a target.
 */
#include "battle/field/scenery/lines.h"

#include "engine/core/smooth_damp.h"
#include "engine/render/line_renderer.h"

void CustomLineRenderBetween2Objects::LateFrameStep() {
    auto& line = object().Require<LineRenderer>();
    line.worldSpace = true;
    line.points = {target1->Position(), target2->Position()};
}

void DashedLine::Init(Vec2 p1, Vec2 p2, int sortLayer, int sortOrder) {
    line = object().Sorted(sortLayer, sortOrder).Get<LineRenderer>();
    line->worldSpace = true;
    line->points = {p1, p2};
    // The width is read once, here, so it must be set before this call.
    line->tileLength = line->startWidth;
}

void DashedLine::SetColor(Color c) {
    line->startColor = line->endColor = c;
}

void DashedLine::FrameStep() {
    // Gains one per second and wraps below 1: 0.9 plus 0.2 becomes 0.1.
    t = std::fmod(t + Time::Delta(), 1.f);
    if (line) line->tileOffset = t;
}

void LineRendererTank7Test::Launch() {
    lineRend->worldSpace = true;
    lineRend->points.assign(length, {});
    // FrameStep indexes both lists together, so their lengths must match.
    segmentV_.assign(length, {});
}

void LineRendererTank7Test::FrameStep() {
    std::vector<Vec2>& points = lineRend->points;
    if (points.empty()) return;
    points[0] = targetDir->Position();
    const Vec2 gap = Vec2::FromDegrees(targetDir->Rotation()) * targetDist;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The point before has already moved this frame, so each lag adds to the last.
        points[i] = SmoothDamp(points[i], points[i - 1] + gap, segmentV_[i], smoothSpeed);
    }
}
