/*
 * Reports a held press every frame through touchAction and converts screen positions to world
 * points on request.
 */
#include "battle/field/controls/touch_surface.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui/dialogs/dialog_manager.h"

void BattleTouchController::SetTouchSize(float width, float height) {
    object().Pivoted(Anchor::BottomLeft).Sized(width, height);
}

std::optional<Vec2> BattleTouchController::FieldPoint(Vec2 position, bool pressed) const {
    if (DialogManager::instance && DialogManager::instance->HasDialog()) return {};
    const Vec2 point = ScreenToWorld(position);
    // Only held presses are tested, so a release outside the sheet still yields a point.
    if (pressed && !object().WorldRect().Contains(point)) return {};
    return point;
}

void BattleTouchController::FrameStep() {
    if (pressed_) touchAction(Input::PointerPosition(), true);
}

void BattleTouchController::PointerUp(const PointerEvent& event) {
    // Cleared before the report, so no pressed report follows the release.
    pressed_ = false;
    touchAction(event.position, false);
}
