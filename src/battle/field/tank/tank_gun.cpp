/*
 * Keeps the aim, turns the hull to the side aimed at and hands shots to the launcher. `SetAngle`
 * and `SetPower` store their value and pass it to the aim display, if the tank has one. `SetAngle`
 * then mirrors the tank when the aim crosses over, and turns both barrels last, since their local
 * rotation depends on how their parents stand.
 */
#include "battle/field/controls/aim_assist.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/shot/launcher.h"
#include "core/state/shared_info.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kMinPower = 10;
constexpr std::string_view kNeverMirroredId = "Dravok";

// Through the parent's own space, so that it also holds for a barrel on a mirrored hull.
void PointAlong(Object& piece, float worldAngle) {
    // Under a parent mirrored in x, a world angle of 30 becomes 150 locally, which the mirror
    // shows as 30 again.
    piece.SetLocalRotation(piece.parent()->WorldMatrix().Inverse().Direction(Vec2::FromDegrees(worldAngle)).Degrees());
}

}  // namespace

void TankController::SetAngle(float angle) {
    angle_ = angle;
    ShowAim();

    const float rotation = object().Rotation();
    const float lean = rotation > 180 ? rotation - 360 : rotation;
    // The angle is compared unwrapped. On a hull leaning -10 degrees, 75 is 85 away and stays
    // right, while 85 is 95 away and turns left.
    const bool aimsLeft = std::abs(angle - lean) > 90;
    if (gameStatus_ != GameStatus::Shot && aimsLeft != isReverse) {
        isReverse = aimsLeft;
        if (ID != kNeverMirroredId) ReverseTank();
    }
    TurnCannons();
}

void TankController::SetPower(float power) {
    power_ = std::clamp(power, kMinPower, static_cast<float>(SharedInfo::settings.MaxTankPower));
    ShowAim();
}

void TankController::ShowAim() {
    if (aimAssist) aimAssist->SetAimInfo(angle_, power_);
}

void TankController::TurnCannons() {
    if (exploded) return;
    PointAlong(*objCannon1, angle_);
    PointAlong(*objCannon2, angle_);
}

void TankController::ReverseTank() {
    // Each step is a mirroring in place, so a second call undoes the first. `isReverse` is left to
    // the caller.
    std::vector<Vec2> outline = coll->points();
    for (Vec2& point : outline) point.x = -point.x;
    coll->SetPoints(std::move(outline));

    if (tankParts) {
        tankParts->object().scale.x *= -1;
        tankParts->object().anchoredPosition.x *= -1;
    }
    TankParts2Transform->anchoredPosition.x *= -1;
}

void TankController::ShowIndicator() {
    if (aimAssist) aimAssist->Show();
}

void TankController::HideIndicator() {
    if (aimAssist) aimAssist->Hide();
}

Vec2 TankController::GetGunPosition() const {
    return BulletStartPosition->object().Position();
}

void TankController::Fire(int bulletIndex, int ammoLevel) {
    // Angle, power and damage are read at this moment, so a delayed shot uses the values at the
    // end of its delay.
    BulletStartPosition->Shot(static_cast<std::int16_t>(bulletIndex), angle_, power_, Team, Damage.Get(), ID, *this,
                              ammoLevel, tankParts ? tankParts->animator.get() : nullptr);
}

Sequence TankController::DelayShot(int bulletIndex, float delay, int ammoLevel) {
    co_await Seconds(delay);
    Fire(bulletIndex, ammoLevel);
}
