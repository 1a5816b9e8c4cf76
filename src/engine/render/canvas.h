#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// The root of a piece of interface. Its object becomes the screen's rectangle, and nothing below it moves with the
// camera: a world position there is a position on the screen.
class Canvas : public Component {
public:
    // Adds a canvas and gives the object its rectangle at once, so that the rest of a layout can measure it.
    static Object& Make(Object& object);

    void Setup() override;
};

// Fades its object and everything below it as one, and decides whether they take taps.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When false, taps pass through to what lies behind.
    bool blocksTaps = true;
    // When false, controls still stop taps but do not react.
    bool interactable = true;
};

// Draws its object and everything below it with the object's origin on the nearest whole pixel of the window, so
// that a drift slower than a pixel a frame paints the same picture until it has moved by a pixel. The object itself
// keeps its exact place, and so does whatever reads it: only where it is drawn, and tapped, steps.
class WholePixels : public Component {
public:
    // The place nearest to `onCanvas` that lies on a whole pixel of the open window, or of the canvas without one.
    static Vec2 Nearest(Vec2 onCanvas);
};

// Shows its object's children only inside the object's rectangle. With a `shape`, only where that sprite, laid over the
// rectangle as an image would be, is solid; this costs two draw calls or more, a plain rectangle none.
class Mask : public Component {
public:
    Mask() = default;
    explicit Mask(Sprite shape) : shape(std::move(shape)) {}

    // In the object's own space.
    Rect Area() const;

    Sprite shape;
};
