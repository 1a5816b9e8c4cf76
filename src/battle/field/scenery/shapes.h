#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class AimAssist;
class Image;

// A filled, half-transparent circle on its object's `MeshRenderer`.
class MeshCircle final : public Component {
public:
    void Rebuild();
    void FrameStep() override;

    float radius = 1;
    int segments = 20;
    float alpha = 0.7f;
};

// A wedge along x that shows the power of a shot: it grows, and turns from white to red.
class MeshHadaf final : public Component {
public:
    float Power() const { return power_; }
    void SetPower(float power);
    void Rebuild();

    void Launch() override { Rebuild(); }
    void FrameStep() override;

    float radius = 255;  // at full power
    float alpha = 0.7f;

private:
    float ShareOfFullPower() const;

    float power_ = 100;
};

// The green ghost of an aim, with its own trajectory preview.
class HadafOutline final : public Component {
public:
    void Set(Vec2 pos, float angle, float power);
    void FrameStep() override;

    Ref<AimAssist> aimAssist;
    float _power = 100;
    float cAngle = 0;
    float alpha = 0.7f;
};

// A gauge whose picture fills up to its value with a soft lag.
class WaveController final : public Component {
public:
    void PhysicsStep() override;

    float max = 0;
    float value = 0;
    float displayedValue = -1;
    float vel = 0;
};
