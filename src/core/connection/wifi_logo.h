#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

// The signal icon of the connection notices: it runs through its pictures, five a second.
class WifiLogo final : public Component {
public:
    std::vector<Sprite> frames;

private:
    static constexpr float kFramesPerSecond = 5;

    void Launch() override { img = object().Require<Image>(); }

    void FrameStep() override {
        frame += Time::Delta() * kFramesPerSecond;
        if (frame >= static_cast<float>(frames.size())) frame = 0;
        img->sprite = frames.at(ToInt(frame));
    }

    float frame = 0;
    Ref<Image> img;
};
