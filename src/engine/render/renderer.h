#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Painter;

enum class Blend { Normal, Additive };

// A component that shows something. It is drawn while it is enabled and its object is active.
class Renderer : public Component {
public:
    // Paints in the object's own space. Frames may be skipped or drawn twice, so the game must not depend on this call.
    virtual void Draw(Painter& painter) = 0;
    // What a tap must hit, in the object's own space: its rectangle, unless the renderer knows better.
    virtual Rect Bounds() const;

    // A rectangle that holds all that `Draw` paints: outlines, shadows, borders and strokes included.
    struct Extent {
        Rect area;
        bool inWorld = false;  // rather than in the object's own space
    };
    // A renderer wholly outside its masks is not drawn, so none of its shapes are made. None, and it is always drawn,
    // when the reach cannot be told without as much work as drawing.
    virtual std::optional<Extent> Reach() const { return std::nullopt; }
    // Called in place of `Draw` for a renderer wholly outside its masks. It paints nothing, but does what drawing does
    // besides, so that all else looks as it would.
    virtual void Skip(Painter&) {}

    Color color{};
    Blend blend = Blend::Normal;
    bool grey = false;
    // Whether a tap stops here rather than reaching what lies behind.
    bool takesTaps = false;
};
