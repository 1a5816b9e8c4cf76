#include "engine/render/canvas.h"

#include <cmath>

#include "engine/render/pipeline/window.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace {

void CoverScreen(Object& object) {
    object.Anchored(Anchor::Centre).Pivoted(Anchor::Centre).Sized(kCanvasSize).SetPosition(kCanvasCentre);
}

}  // namespace

Object& Canvas::Make(Object& object) {
    CoverScreen(object);
    object.Add<Canvas>();
    return object;
}

void Canvas::Setup() {
    CoverScreen(object());
}

Rect Mask::Area() const {
    const Rect rect = object().LocalRect();
    return rect.Size() == Vec2{} ? shape.Bounds() : rect;
}

Vec2 WholePixels::Nearest(Vec2 onCanvas) {
    const Viewport pixels = Window::CurrentCanvasPixels();
    // The canvas starts on a whole pixel, so a place on a whole pixel is a whole number of pixels from its corner.
    const Vec2 perUnit{static_cast<float>(pixels.width) / kCanvasSize.x,
                       static_cast<float>(pixels.height) / kCanvasSize.y};
    return {std::round(onCanvas.x * perUnit.x) / perUnit.x, std::round(onCanvas.y * perUnit.y) / perUnit.y};
}
