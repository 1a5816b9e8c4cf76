#pragma once

#include "engine/scene/component.h"

class Label;

// Writes the last frame's length and the number of live shells across the top of the screen.
class FPSDisplay final : public Component {
public:
    Ref<Label> label;

    void FrameStep() override;
};
