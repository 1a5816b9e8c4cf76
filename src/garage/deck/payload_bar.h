#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class SlicedFilledImage;

// Colours the deck's weight bar: a red pulse up to half full, gold when it is exactly full.
class PayloadSlicedBar final : public Component {
public:
    Ref<SlicedFilledImage> bar;
    Ref<Image> imgLight;
    Ref<Animator> animator;
    std::vector<Color> myGradient;  // evenly spaced from empty to full
    Color goldLightColor;
    float alpha = 0.5f;
    float speed = 2;  // radians a second

private:
    void Setup() override;
    void FrameStep() override;
    void Refill(float fill);
    void Light(Color color);

    float lastF = -1;
    float t = 0;
};
