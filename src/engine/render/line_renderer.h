#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A band along a row of points, whose width and colour change from its start to its end. The sprite's left edge is at
// the start: one that tiles repeats along the band, any other is stretched. Without one the band is plain colour with
// smooth edges.
class Ribbon : public Renderer {
public:
    void SetWidth(float width) { startWidth = endWidth = width; }

    Sprite sprite;
    float startWidth = 4;
    float endWidth = 4;
    Color startColor{};
    Color endColor{};
    // Of a sprite that tiles: the length of one tile, its own width when 0, and how many tiles it is shifted by.
    float tileLength = 0;
    float tileOffset = 0;

protected:
    void PaintAlong(Painter& painter, std::span<const Vec2> path) const;
    // Around the points, as far out as the band's edges reach in the sharpest corner.
    Extent ReachAlong(std::span<const Vec2> path, bool inWorld) const;
};

// A line through given points: an outline, a beam, a rope.
class LineRenderer : public Ribbon {
public:
    void Draw(Painter& painter) override;
    std::optional<Extent> Reach() const override { return ReachAlong(points, worldSpace); }

    std::vector<Vec2> points;
    // Whether the points are in the world rather than in the object's own space.
    bool worldSpace = false;
};

// The streak that a moving object leaves behind. It starts at the object and by default thins and fades to nothing.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();

    void LateFrameStep() override;
    void Disabled() override { Clear(); }
    void Draw(Painter& painter) override;
    std::optional<Extent> Reach() const override { return ReachAlong(Path(), true); }
    // Forgets the path so far, as after a jump.
    void Clear();

    float seconds = 0.4f;
    float minDistance = 4;
    bool emitting = true;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    // In the world, from the object backwards.
    std::vector<Vec2> Path() const;

    std::vector<Mark> marks_;  // newest first
};
