/*
 * Turns a held pointer into a left, right or no direction while the own tank is in its Move phase.
 * A press starts following, a release or Hide starts the spring back, and FrameStep runs whichever
 * is active and then the fade. The object is switched off only once it has faded out.
 */
#include "battle/field/controls/move_joystick.h"

#include "battle/field/tank/tank_controller.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"

namespace {

constexpr float kFadePerSecond = 2;
constexpr float kRestingAlpha = 0.75f;

bool IsMovePhase() {
    const TankController* tank = TankController::Own();
    return tank && tank->gameStatus() == GameStatus::Move;
}

}  // namespace

void MoveJoystick::Launch() {
    sprites->alpha = 0;
    // Uses the flag instead of plain false, so a Show that came before Launch still holds.
    object().SetActive(show_);
}

void MoveJoystick::Show() {
    show_ = true;
    object().SetActive(true);
}

void MoveJoystick::Hide() {
    // Only a shown stick is released, so repeated calls do not restart the spring.
    if (std::exchange(show_, false)) MouseUp();
}

void MoveJoystick::PointerDown(const PointerEvent&) {
    if (show_) MouseDown();
}

void MoveJoystick::MouseDown() {
    if (!IsMovePhase()) return;
    isScrolling_ = false;
    mouseIsDown_ = true;
    direction = MoveJoystickDirection::None;
}

void MoveJoystick::MouseUp() {
    isScrolling_ = true;
    mouseIsDown_ = false;
    scrollTime_ = 0;
    direction = MoveJoystickDirection::None;
}

void MoveJoystick::FrameStep() {
    if (MoveToTouchLocation && !mouseIsDown_ && !isScrolling_ && IsMovePhase()) {
        if (!Input::PointerWentDown()) return;
        object().SetPosition(Input::PointerPosition());
        MouseDown();
    }
    if (mouseIsDown_ && IsMovePhase()) Follow();
    if (mouseIsDown_ && MoveToTouchLocation && Input::PointerWentUp()) MouseUp();
    if (isScrolling_) SpringBack();
    Fade();
}

void MoveJoystick::Follow() {
    using enum MoveJoystickDirection;
    const float dx = Input::PointerPosition().x - object().Position().x;
    // With a dead zone of 50, an offset of exactly 50 still gives None and -51 gives Left.
    direction = dx < -minDistance ? Left : dx > minDistance ? Right : None;
    // The knob stops at `maxDistance`, but the direction holds however far the pointer goes.
    stick->At(std::clamp<float>(dx, -maxDistance, maxDistance), 0);
}

void MoveJoystick::SpringBack() {
    stick->At(Lerp(stick->anchoredPosition, Vec2{}, scrollTime_ / maxScrollTime));
    // Tested after the move, so one step still runs at a ratio of 1 or more before the spring
    // stops.
    isScrolling_ = scrollTime_ < maxScrollTime;
    scrollTime_ += Time::Delta();
}

void MoveJoystick::Fade() {
    const float goal = !show_ ? 0 : mouseIsDown_ ? 1 : kRestingAlpha;
    sprites->alpha = MoveTowards(sprites->alpha, goal, kFadePerSecond * Time::Delta());
    if (!show_ && sprites->alpha == 0) object().SetActive(false);
}
