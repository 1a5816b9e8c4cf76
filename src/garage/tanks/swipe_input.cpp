/*
 * Tells taps from swipes by the sideways distance between press and release; vertical movement
 * plays no part.
 */
#include "garage/tanks/swipe_input.h"

#include "ui/dialogs/dialog_manager.h"

void bgTouchController::PointerUp(const PointerEvent& event) {
    if (IsDialogOpen()) return;
    // A press at 400 released at 280 gives 120, a slide to the left. Distances above 5 and up to
    // 100 count as neither tap nor swipe.
    const float leftward = pointerStartX - event.position.x;
    if (leftward > pointerTreshold) {
        SlideLeft();
    } else if (leftward < -pointerTreshold) {
        SlideRight();
    } else if (std::abs(leftward) <= clickTrechold) {
        OnClick();
    }
}
