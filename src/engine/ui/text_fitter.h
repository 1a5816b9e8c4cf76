#pragma once

#include "engine/scene/object.h"
#include "engine/text/label.h"
#include "engine/ui/arrangement.h"

// Keeps a one-line label's rectangle as wide as its text, so that a row can close up around it.
class TextFitter final : public Arrangement {
public:
    TextFitter() { fitsContent = true; }

    float maxWidth = kCanvasSize.x;

private:
    void Place(const std::vector<Object*>&) override {
        object().sizeDelta.x = std::min(std::ceil(object().Require<Label>().PreferredWidth()), maxWidth);
    }
};
