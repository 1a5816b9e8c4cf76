#pragma once

#include "engine/scene/component.h"

class Animator;
class Image;

// The chest of a reveal: it bursts open at the first tap, and jumps as it throws out each later card.
class ChestController final : public Component {
public:
    Ref<Animator> animator;

    void Open();
    void Jump();
};

// A light that swells and dies away, over and over.
class ChestLight final : public Component {
public:
    Ref<Image> glow;
    float alpha = 1;  // at its brightest
    float speed = 1;
    float add = 0;  // shifts the phase

    void FrameStep() override;

private:
    float t = 0;
};
