#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

// The invisible sheet over the battlefield that takes the presses which no control takes.
class BattleTouchController final : public PointerHandler {
public:
    // A point on the screen and whether it is pressed: every frame of a press, and once at its release.
    Callback<Vec2, bool> touchAction;

    void SetTouchSize(float width, float height);
    // Where on the field a report lies; nothing while a dialog is open, or for a press that has left the sheet.
    std::optional<Vec2> FieldPoint(Vec2 position, bool pressed) const;

    void FrameStep() override;
    void PointerDown(const PointerEvent&) override { pressed_ = true; }
    void PointerUp(const PointerEvent& event) override;

private:
    bool pressed_ = false;
};
