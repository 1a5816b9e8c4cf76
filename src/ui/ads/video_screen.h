#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

// What the player sees while a rewarded video plays: a short home-made spot with a countdown. Closing it early
// forfeits the reward.
class VideoScreen final : public Component {
public:
    Ref<Object> screen;
    Ref<Label> txtSeconds;
    Ref<Image> progress;
    Ref<Button> btnDismiss;

private:
    void Setup() override;
    void LateFrameStep() override;
};
