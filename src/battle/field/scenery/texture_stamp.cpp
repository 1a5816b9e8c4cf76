/*
 * Adds a scaled stamp to a large bitmap, pixel by pixel, at each press of the button.
 */
#include "battle/field/scenery/texture_stamp.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace {

constexpr int kFull = 255;

// Colours add up and stop at 255, so red ink on blue gives magenta. Alpha weighs both squares: ink
// of alpha 128 on an opaque pixel gives 127 + 64 = 191.
Pixel Stamped(Pixel under, Pixel ink) {
    const auto sum = [](int a, int b) { return static_cast<std::uint8_t>(std::min(a + b, kFull)); };
    return {sum(under.r, ink.r), sum(under.g, ink.g), sum(under.b, ink.b),
            sum((kFull - ink.a) * under.a * under.a / (kFull * kFull), ink.a * ink.a / kFull)};
}

}  // namespace

void TestTextureDrawing::Launch() {
    btn1->onClick.Add(this, &TestTextureDrawing::Stamp);
    tex = Bitmap(1635, 941, {0, 0, kFull, kFull});
}

void TestTextureDrawing::Stamp() {
    Log::Info("Start");
    const int left = ToInt(Pos.x - pivot.x);
    const int top = ToInt(Pos.y - pivot.y);
    const int width = ToInt(static_cast<float>(src.width) * scale.x);
    const int height = ToInt(static_cast<float>(src.height) * scale.y);
    // Clipping to the bitmap lets a stamp hang over an edge. A width or height of zero skips the
    // loops, and with them the divisions.
    for (int y = std::max(top, 0); y < std::min(top + height, tex.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, tex.width); ++x) {
            tex.At(x, y) =
                Stamped(tex.At(x, y), src.At((x - left) * src.width / width, (y - top) * src.height / height));
        }
    }
}
