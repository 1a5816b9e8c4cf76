#pragma once

#include "engine/render/renderer.h"

// Takes the taps on its object's rectangle without showing anything.
class TapArea final : public Renderer {
public:
    TapArea() { takesTaps = true; }

    void Draw(Painter&) override {}
};
