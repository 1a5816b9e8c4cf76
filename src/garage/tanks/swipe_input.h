#pragma once

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

// Turns taps and sideways swipes on the garage's background into actions. Its object needs something that takes taps.
class bgTouchController final : public PointerHandler {
public:
    Callback<> SlideLeft;
    Callback<> SlideRight;
    Callback<> OnClick;

    void PointerDown(const PointerEvent& event) override { pointerStartX = event.position.x; }
    void PointerUp(const PointerEvent& event) override;

private:
    static constexpr float pointerTreshold = 100;
    static constexpr float clickTrechold = 5;

    float pointerStartX = 0;
};
