#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Label;
class Renderer;

// One toast. It rises, fades and removes itself, whatever other toasts are showing.
class MessageTextController : public Component {
public:
    void Show(std::string_view text, Color color);
    void FrameStep() override;

    Ref<Label> txtmesh;
    Ref<Renderer> shadow;  // the dark shape behind the text, if any
    float time = 1.5f;

private:
    void FitAroundText();

    float alpha_ = 1;
    float y_ = 0;
    float age_ = 0;
};
