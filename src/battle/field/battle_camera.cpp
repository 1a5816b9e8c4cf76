/*
 * Fits the battle camera to the field, shakes it and flashes colour over the picture.
 * PerfectPixelCamera sets the size and the resting position, and hands that position to
 * CameraEffects, which moves the camera around it and returns it there. CameraShock runs two
 * colour channels that fade independently.
 */
#include "battle/field/battle_camera.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

void PerfectPixelCamera::Setup() {
    instance = this;
    camera = object().Get<Camera>();
    cameraEffect = object().Get<CameraEffects>();
    Fit();
}

// The canvas is letterboxed, so the shape of the window never calls for a new fit.
void PerfectPixelCamera::FrameStep() {
    if (zoomRatio != oldZoomRatio_ || nativeResolution.x != oldScreenWidth_) Fit();
}

void PerfectPixelCamera::Fit() {
    const float half = nativeResolution.x * kCanvasSize.y / kCanvasSize.x * 0.5f;
    // The zoom is a percentage taken off the height. With a field 1000 wide and a canvas twice as
    // wide as high, half is 250; a zoom of 20 makes it 200, and the centre at (500, 200) keeps the
    // lower edge at 0.
    camera->halfHeight = half - zoomRatio / 100 * half;
    object().SetPosition({nativeResolution.x * 0.5f, camera->halfHeight});
    oldZoomRatio_ = zoomRatio;
    oldScreenWidth_ = nativeResolution.x;
    // Without this a shake would throw the camera back to where it stood before the fit.
    if (cameraEffect) cameraEffect->startPosition = object().Position();

    if (!subRenderCamera) return;
    // The target is made once and kept through later fits.
    if (!subRenderCamera->target) subRenderCamera->target = Texture::RenderTarget(kCanvasWidth, kCanvasHeight);
    subRenderCamera->halfHeight = camera->halfHeight;
    subRenderCamera->object().SetPosition(object().Position());
}

void CameraEffects::Setup() {
    startPosition = object().Position();
}

void CameraEffects::Shake(float time, float amplitude) {
    // Overlapping shakes merge, the longer time and the larger amplitude winning: with 0.5 seconds
    // left, Shake(0.3, 2) keeps the time but can still raise the amplitude.
    if (shakeTime < time) shakeTime = shakeTimeStart = time;
    shakeAmp = std::max(shakeAmp, amplitude);
}

void CameraEffects::FrameStep() {
    if (shakeTime <= 0) return;
    shakeTime -= Time::Delta();
    if (shakeTime <= 0) {
        // Cleared here, or the next, weaker shake would inherit this strength through the max in
        // Shake.
        shakeAmp = 0;
        object().SetPosition(startPosition);
        object().SetRotation(0);
        return;
    }
    object().SetPosition(startPosition + (Random::InsideUnitCircle() * shakeAmp).Rotated(object().Rotation()));
    // The tilt dies down with the time left, while the offset above keeps its full amplitude to
    // the end.
    object().SetRotation(shakeAmp * (Random::Value() - 0.5f) * 0.5f * (shakeTime / shakeTimeStart));
}

void ShakeCamera(float time, float amplitude) {
    const auto& camera = PerfectPixelCamera::instance;
    if (camera && camera->cameraEffect) camera->cameraEffect->Shake(time, amplitude);
}

void CameraShock::Channel::Flash(float shock, Color clr) {
    constexpr float kFaintest = 0.1f;
    // A flash weaker than what still shows is dropped. The strength is capped at 1, so a shock of
    // 3 looks like one of 1.
    if (alpha > shock) return;
    color = clr;
    strength = shock <= 0 ? kFaintest : std::min(shock, 1.f);
    sprite->SetEnabled(true);
    enabled = true;
    elapsedTime = 0;
}

void CameraShock::Channel::Fade() {
    if (!enabled) return;
    elapsedTime += Time::Delta();
    // Falls evenly from 1 to 0: after 0.5 of 2 seconds it is 0.75, which the strength then scales.
    alpha = Clamp01(1 - elapsedTime / time);
    sprite->color = color.WithAlpha(alpha * strength);
    if (elapsedTime <= time) return;
    enabled = false;
    sprite->SetEnabled(false);
}

void CameraShock::SetSize(float width, float height) {
    // Stretches the sprite from its own size to the given one, and centres it at half of that.
    object().scale = {width / spriteSize.x, height / spriteSize.y};
    object().SetPosition(Vec2{width, height} / 2);
}

void CameraShock::FrameStep() {
    channel1.Fade();
    channel2.Fade();
}
