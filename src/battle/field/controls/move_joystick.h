#pragma once

#include "engine/ui/pointer.h"

class CanvasGroup;

// The stick of the Move phase. It only reports a direction; the battle does the driving.
class MoveJoystick final : public PointerHandler {
public:
    enum class MoveJoystickDirection { None, Left, Right };

    MoveJoystickDirection direction = MoveJoystickDirection::None;

    Ref<CanvasGroup> sprites;
    Ref<Object> stick;
    bool MoveToTouchLocation = false;  // jumps to wherever the screen is pressed
    int minDistance = 50;              // the dead zone
    int maxDistance = 200;             // how far the knob follows
    float maxScrollTime = 0.1f;        // of its spring back

    void Show();
    void Hide();
    void MouseDown();
    void MouseUp();

    void Launch() override;
    void FrameStep() override;
    void PointerDown(const PointerEvent&) override;
    void PointerUp(const PointerEvent&) override { MouseUp(); }

private:
    void Follow();
    void SpringBack();
    void Fade();

    bool show_ = false;
    bool mouseIsDown_ = false;
    bool isScrolling_ = false;
    float scrollTime_ = 0;
};
