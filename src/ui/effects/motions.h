#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Small components that keep a decoration moving, or keep it from moving.

// Spins its object about the vertical axis, like a coin. Seen from the front, that narrows and mirrors it.
class Rotate final : public Component {
    void Launch() override;
    void FrameStep() override;

    float angle = 0;
    float width_ = 1;
};

// Turns its object in the plane of the screen.
class RotateObject : public Component {
public:
    float RotateSpeed = 0.1f;  // degrees a second

    void FrameStep() override;
};

// The same, while its picture slowly pulses.
class rotate final : public RotateObject {
public:
    float Alpha = 1;

private:
    void FrameStep() override;

    float a = 0;
};

// Keeps its object upright, however its parents turn.
class NoRotate final : public Component {
    void FrameStep() override;
};
using UIObjectNoRotate = NoRotate;

// Turns its object along the way it travels.
class AutoRotateForward final : public Component {
public:
    float rotation = 90;  // of the art, from the direction it came from

private:
    void Launch() override;
    void FrameStep() override;

    Vec2 lastPos;
};

// Shifts its object with the tilt of the device.
class AccelerometerTransform final : public Component {
public:
    float xMultiply = 10;
    float yMultiply = 10;

private:
    void Setup() override;
    void FrameStep() override;

    Vec2 firstPosition;
};

// Shows the picture of its object's camera as on an old television.
class CRTEffect final : public Component {
    void Enabled() override;
    void Disabled() override;
};
