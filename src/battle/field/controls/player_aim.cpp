/*
 * Converts drags and single steps into angle and power on the own tank, then shows the result in
 * both read-outs. A drag is measured from an anchor set on its first frame: the direction gives
 * the angle and the length the power. Drag is called repeatedly while pressed and Release ends it,
 * which lets the next press set a new anchor.
 */
#include "battle/field/controls/player_aim.h"

#include "battle/field/controls/aiming_panel.h"
#include "battle/field/tank/tank_controller.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/line_renderer.h"
#include "engine/text/label.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kFullPowerDrag = 600;

float MaxPower() {
    return static_cast<float>(SharedInfo::settings.MaxTankPower);
}

TankController* TankFreeToAim() {
    TankController* tank = TankController::Own();
    return tank && !tank->Lock_Target() ? tank : nullptr;
}

}  // namespace

// Needs the panel's `instance`, which AimingControll sets in its Setup, so that must have run by
// now.
void PlayerAim::Launch() {
    AimingControll::instance->BtnAngleClick.Bind(this, &PlayerAim::btnAngle_Click);
    AimingControll::instance->BtnPowerClick.Bind(this, &PlayerAim::btnPower_Click);
}

void PlayerAim::Nudge(int dAngle, int dPower) {
    TankController* tank = TankFreeToAim();
    if (!tank) return;
    PlayUiSound("TeleportAccept");
    if (dAngle != 0) tank->SetAngle(tank->Angle() + dAngle);
    tank->SetPower(tank->Power() + dPower);
    ShowAim();
}

void PlayerAim::Drag(Vec2 point) {
    TankController* tank = TankController::Own();
    if (!tank) return;
    // Placed even when the tank is locked, so a drag begun then goes on from the same anchor once
    // the lock ends.
    if (!std::exchange(isMouseDown_, true)) PlaceAnchor(*tank, point);
    if (tank->Lock_Target()) return;

    MoveHandle(point);
    if (CheckButtonAccess::Check(AccessName::battleChangeAim)) {
        const Vec2 pull = point - anchor_;
        tank->SetAngle(pull.Degrees());
        // A pull of 300 gives half the maximum power; from 600 on it stays at the full power.
        tank->SetPower(std::min(pull.Length(), kFullPowerDrag) / kFullPowerDrag * MaxPower());
    }
    if (TutorialManager::IsAt(moment::AimingLesson)) SnapToTutorialAim(*tank);
    ShowAim();
}

// The anchor goes where it makes the pointer stand for the present aim, so a new press never makes the barrel jump.
void PlayerAim::PlaceAnchor(const TankController& tank, Vec2 point) {
    // Inverts the formula in Drag: at half power the anchor lies 300 behind the pointer, so
    // measuring the pull gives half power again.
    anchor_ = point - Vec2::FromDegrees(tank.Angle()) * (tank.Power() / MaxPower() * kFullPowerDrag);
    joystick->SetPosition(anchor_);
    MoveHandle(point);
    PlayOnAnchor("FadeIn");
}

void PlayerAim::MoveHandle(Vec2 point) {
    joystickHandle->SetPosition(point);
    tether->points = {{}, point - anchor_};
}

const Vec2* PlayerAim::TutorialAimNear(Vec2 aim) const {
    // List order decides where tolerances overlap: (60, 70) finds (55, 67), although (57, 71) is
    // closer.
    return FindIf(tutorialAims, [&](Vec2 scripted) {
        return std::abs(aim.x - scripted.x) <= aimingTutorialAngleTelorance &&
               std::abs(aim.y - scripted.y) <= aimingTutorialPowerTelorance;
    });
}

void PlayerAim::SnapToTutorialAim(TankController& tank) {
    const Vec2* near = TutorialAimNear({tank.Angle(), tank.Power()});
    if (!near) return;
    tank.SetPower(near->y);
    tank.SetAngle(near->x);
    TutorialManager::NextSubStep();
}

void PlayerAim::Release() {
    // Without a drag in progress nothing is played, so extra calls do no harm.
    if (std::exchange(isMouseDown_, false)) PlayOnAnchor("FadeOut");
}

void PlayerAim::PlayOnAnchor(std::string_view state) {
    if (joystick->IsActive()) joystick->Require<Animator>().Play(state);
}

void PlayerAim::ShowAim() {
    const TankController* tank = TankController::Own();
    if (!tank) return;
    txtAngle->text = AimReadout(tank->Angle());
    txtPower->text = AimReadout(tank->Power());
    AimingControll::instance->ChangeAim(tank->Angle(), tank->Power());
}
