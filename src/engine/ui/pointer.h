#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

// Hears the pointer. A press lands on the topmost picture that takes taps, and goes up the tree from there to the first
// object that has a handler; all handlers of that object hear it.
class PointerHandler : public Component {
public:
    virtual void PointerDown(const PointerEvent&) {}
    // Also when a drag takes the press away.
    virtual void PointerUp(const PointerEvent&) {}
    virtual void Click(const PointerEvent&) {}

    // Once the pointer has clearly moved, the nearest handler up the tree that wants a drag that way gets it.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void BeginDrag(const PointerEvent&) {}
    virtual void Drag(const PointerEvent&) {}
    virtual void EndDrag(const PointerEvent&) {}

    // Returns whether it used the turn of the wheel.
    virtual bool WheelTurned(float /*notches*/) { return false; }
};

namespace Pointer {

// The topmost object at that point of the canvas that takes taps, or null.
Object* ObjectAt(Vec2 point);
// The object whose handlers would hear a press there, or null.
Object* HandlerAt(Vec2 point);

}  // namespace Pointer
