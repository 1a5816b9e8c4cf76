#pragma once

#include "engine/scene/object.h"

class Label;

// The number that leaps from a hit tank: the larger the damage, the bigger and hotter it is.
// Its creator sets `value` and `Red` before its first frame.
class textmmeshtest final : public Component {
public:
    int value = 0;
    bool Red = false;  // the shooter hurt its own side
    float smoothTime = 0.11f;
    Ref<Label> txtmesh;

    void Launch() override;
    void FrameStep() override;

private:
    void Play(float heat);
    Sequence FadeOut(float delayTime, float fadeTime);

    Vec2 targetPosition_;
    Vec2 velocity_;
    float rotationVelocity_ = 0;
    bool isRunning_ = false;
};
