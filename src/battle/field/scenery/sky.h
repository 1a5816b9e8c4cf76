#pragma once

#include <vector>

#include "engine/scene/object.h"

class Image;
class LineRenderer;

// A cloud, or anything else that drifts across the background to the right and comes back in from the left.
class ClaudController final : public Component {
public:
    void Launch() override;
    void PhysicsStep() override;

    float imageWidth = 0;
    float speed = 100;
    float deltaX = 200;  // how far beyond the edges it turns round
};

// A ray of light that sweeps from `BeginDeg` down to `EndDeg` again and again, brightest half way.
class RayController final : public Component {
public:
    void Launch() override;
    void FrameStep() override;

    float BeginDeg = 0;
    float EndDeg = 0;
    float speed = 0;
    float deg = 0;
    float p = 1.5f;  // the alpha half way
    Ref<Image> sp;
};

// A bolt that flickers between two objects and takes a new path every second or two.
class Lightning final : public Component {
public:
    void CreateBolt(Vec2 source, Vec2 dest);

    void Launch() override;
    void FrameStep() override;

    Ref<Object> Object1;
    Ref<Object> Object2;
    float alpha = 0;  // seconds until the next bolt
    float range = 1;  // how far it strays
    float shakePower = 1;
    std::vector<Vec2> results;
    Ref<LineRenderer> lr;
};
