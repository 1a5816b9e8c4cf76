#include "engine/render/canvas.h"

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
