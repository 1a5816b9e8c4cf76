#pragma once

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

// Fires on release. Its object, or a child, needs a picture or a `TapArea` that takes taps.
class Button : public PointerHandler {
public:
    Signal<> onClick;
    bool interactable = true;

    bool IsPressed() const { return pressed_; }

    void PointerDown(const PointerEvent&) override { pressed_ = interactable; }
    void PointerUp(const PointerEvent&) override { pressed_ = false; }
    void Click(const PointerEvent&) override {
        if (interactable) onClick();
    }
    void Disabled() override { pressed_ = false; }

private:
    bool pressed_ = false;
};
