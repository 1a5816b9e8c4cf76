/*
 * Changes an object's rotation, position, scale or colour a little each frame, or sets a camera
 * filter while the component is enabled.
 */
#include "ui/effects/motions.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "platform/services.h"

void Rotate::Launch() {
    width_ = object().scale.x;
}

void Rotate::FrameStep() {
    constexpr float kDegreesPerSecond = 100;
    angle = WrapDegrees(angle + kDegreesPerSecond * Time::Delta());
    // The cosine scales the width found at launch: half at 60 degrees, fully mirrored at 180.
    object().scale.x = width_ * Vec2::FromDegrees(angle).x;
}

void RotateObject::FrameStep() {
    object().SetRotation(object().Rotation() + RotateSpeed * Time::Delta());
}

void rotate::FrameStep() {
    RotateObject::FrameStep();
    a = WrapDegrees(a + RotateSpeed * 10 * Time::Delta());
    // With Alpha 1 the opacity swings between 0.75 and 1, and stays at 1 wherever the sine exceeds
    // 0.25.
    object().Require<Renderer>().color.a = Clamp01((std::abs(Vec2::FromDegrees(a).y) + 0.75f) * Alpha);
}

void NoRotate::FrameStep() {
    object().SetRotation(0);
}

void AutoRotateForward::Launch() {
    lastPos = object().Position();
}

void AutoRotateForward::FrameStep() {
    const Vec2 position = object().Position();
    // Old minus new position points backwards: a move to the right gives 180 degrees, plus
    // rotation. Standing still keeps the last angle.
    if (position != lastPos) object().SetRotation((std::exchange(lastPos, position) - position).Degrees() + rotation);
}

void AccelerometerTransform::Setup() {
    firstPosition = object().Position();
}

void AccelerometerTransform::FrameStep() {
    const auto tilt = platform::Device().motion.Acceleration();
    object().SetPosition(firstPosition + Vec2{tilt.x * xMultiply, tilt.y * yMultiply});
}

void CRTEffect::Enabled() {
    object().Require<Camera>().filter = PictureFilter::Crt;
}

void CRTEffect::Disabled() {
    if (auto* camera = object().Get<Camera>()) camera->filter = PictureFilter::None;
}
