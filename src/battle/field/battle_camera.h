#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Camera;
class CameraEffects;
class Image;

// Keeps the whole width of the battlefield in view, with height 0 on the bottom edge of the screen.
class PerfectPixelCamera final : public Component {
public:
    static inline Ref<PerfectPixelCamera> instance;

    // The camera is fitted to it on the next frame.
    void SetCameraWidth(int camWidth) { nativeResolution.x = static_cast<float>(camWidth); }

    void Setup() override;
    void FrameStep() override;

    Ref<Camera> subRenderCamera;  // optional: draws the same view into a texture
    Vec2 nativeResolution = kCanvasSize;
    float zoomRatio = 0;  // in percent of the half height
    Ref<CameraEffects> cameraEffect;
    Ref<Camera> camera;

private:
    void Fit();

    float oldZoomRatio_ = -1;
    float oldScreenWidth_ = -1;
};

// Shakes the battle camera. Overlapping requests combine into the longer time and the larger amplitude.
class CameraEffects final : public Component {
public:
    void Shake(float time, float amplitude);

    void Setup() override;
    void FrameStep() override;

    Vec2 startPosition;
    float shakeTime = 0;
    float shakeTimeStart = 0;
    float shakeAmp = 0;
};

// Shakes the battle camera, if there is one.
void ShakeCamera(float time, float amplitude);

// Flashes the whole battlefield in a colour and fades the flash out, on two independent channels.
class CameraShock final : public Component {
public:
    static inline Ref<CameraShock> instance;

    struct Channel {
        void Flash(float shock, Color clr);
        void Fade();

        Ref<Image> sprite;
        float time = 0.5f;  // of the fade
        Color color{1, 0, 0, 1};
        float strength = 0;
        float elapsedTime = 0;
        float alpha = 0;  // the share of the fade that is left
        bool enabled = false;
    };

    // A flash is ignored while the running one has more than `shock` of its fade left.
    void Shock(float shock, Color clr) { channel1.Flash(shock, clr); }
    void Shock2(float shock, Color clr) { channel2.Flash(shock, clr); }
    // Covers that area of the world, from (0, 0).
    void SetSize(float width, float height);

    void Launch() override { instance = this; }
    void FrameStep() override;

    Channel channel1;
    Channel channel2;
    Vec2 spriteSize{5, 40};
};
