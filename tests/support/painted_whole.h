#pragma once

#include "engine/render/pipeline/gpu.h"
#include "engine/render/pipeline/window.h"

// Paints the list anew over the whole window, with nothing left out beneath opaque cores, and returns what the window
// then shows: the picture that a partial repaint must equal.
inline Bitmap PaintedWhole(Window& window, DrawList list) {
    list.covers.clear();
    window.Graphics().RepaintAll();
    window.Present(list);
    return window.Shown();
}
