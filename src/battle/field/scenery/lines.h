#pragma once

#include <vector>

#include "engine/scene/object.h"

class LineRenderer;

// Keeps its object's line stretched between two other objects.
class CustomLineRenderBetween2Objects final : public Component {
public:
    void LateFrameStep() override;

    Ref<Object> target1;
    Ref<Object> target2;
};

// Makes the dashes of its object's line march along it. The line's sprite must tile; one tile is as long as the line is
// wide.
class DashedLine final : public Component {
public:
    void Init(Vec2 p1, Vec2 p2, int sortLayer, int sortOrder);
    void SetColor(Color c);

    void FrameStep() override;

    Ref<LineRenderer> line;
    float t = 0;
};

// A line that trails after an object like a ribbon: each point follows the one before it with a lag.
class LineRendererTank7Test final : public Component {
public:
    void Launch() override;
    void FrameStep() override;

    int length = 0;
    Ref<LineRenderer> lineRend;
    Ref<Object> targetDir;
    float targetDist = 0;
    float smoothSpeed = 0;

private:
    std::vector<Vec2> segmentV_;
};
