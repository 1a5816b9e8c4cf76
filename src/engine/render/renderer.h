#pragma once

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

    Color color{};
    Blend blend = Blend::Normal;
    bool grey = false;
    // Whether a tap stops here rather than reaching what lies behind.
    bool takesTaps = false;
};
