#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

class Button;

// A developer's trial of painting into a picture: a button stamps a small bitmap onto a large blue one.
class TestTextureDrawing final : public Component {
public:
    void Launch() override;
    void Stamp();

    Ref<Button> btn1;
    Bitmap src;
    Vec2 pivot;  // of the stamp, in its pixels
    Bitmap tex;
    Vec2 Pos{100, 100};
    Vec2 scale{1, 1};
};
