#pragma once

#include "engine/render/image.h"

// A bar whose ends keep their shape at any width, and which fills from the left. A sliced image does all of that.
class SlicedFilledImage final : public Image {
public:
    using Image::Image;

    void SetFillAmount(float amount) { fillAmount = amount; }
};
