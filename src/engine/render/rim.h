#pragma once

#include "engine/render/renderer.h"

// An edge of its own colour around the plain images of `subject` and its children, taken as one shape. It fills that
// shape too, so it must be sorted behind them.
class Rim final : public Renderer {
public:
    Rim(Object& subject, float width) : subject_(subject), width_(width) {}

    void Draw(Painter& painter) override;

private:
    Ref<Object> subject_;
    float width_;  // in world units
};
