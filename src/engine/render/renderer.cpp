/*
 * By default, a renderer's tap area is its object's local rectangle.
 */
#include "engine/render/renderer.h"

#include "engine/scene/object.h"

Rect Renderer::Bounds() const {
    return object().LocalRect();
}
