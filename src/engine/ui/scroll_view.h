#pragma once

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

// A window onto a larger child, which is dragged, flung or wheeled about and springs back at its ends.
class ScrollView final : public PointerHandler {
public:
    Ref<Object> content;  // a direct child
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;  // off: stops hard at the ends
    bool bounded = true;  // off: the owner keeps the content in place
    Vec2 velocity;

    Signal<> onScrolled;
    Signal<> onDragBegan;
    Signal<> onDragEnded;

    // From 0 (the bottom or left end is in view) to 1.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);
    void StopMovement() { velocity = {}; }
    // Scrolls just far enough to show the whole of an object of the content.
    void Reveal(const Object& item);
    bool IsDragging() const { return dragging_; }

    bool WantsDrag(Vec2 direction) const override;
    void PointerDown(const PointerEvent&) override { StopMovement(); }
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void EndDrag(const PointerEvent& event) override;
    bool WheelTurned(float notches) override;
    void LateFrameStep() override;
    void Disabled() override;

private:
    // The content's positions at which its ends meet the window's.
    Rect Limits() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    void Coast();

    Vec2 grabbedAt_;
    Vec2 positionAtGrab_;
    Vec2 lastPosition_;
    bool dragging_ = false;
};
