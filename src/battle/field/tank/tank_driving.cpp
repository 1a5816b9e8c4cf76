/*
 * Moves a tank along the terrain's height line and keeps it leaning with the slope. One frame of
 * driving passes the lock, map-edge and fuel checks in `Drive`, which then burns fuel, shifts x
 * alone and leaves height and lean to `SetOnGround`. Teleporting is a sequence that plays one
 * animation before the jump and another after it. `isMoving_`, raised by driving, decides whether
 * `SwellEngine` makes the engine louder or quieter.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/ground_segment.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/weapons/summoning/void_portal.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace {

constexpr float kFuelPerSecond = 30;
constexpr float kSteepFuelPerSecond = 60;
constexpr float kSpeedPerUnit = 10;  // a `Speed` of 500 covers 50 units of ground a second
constexpr float kLeanRate = 10;
constexpr float kTeleportSeconds = 1;
constexpr float kEngineSwellSeconds = 0.2f;
constexpr float kEngineDamping = 1.2f;
constexpr float kPortalDrag = 3;

}  // namespace

float TankController::GetDegress(Vec2 center, Vec2 point) {
    // Equal x is settled first, so two identical points give 270. Below, atan2's negative half is
    // lifted by a full turn: from (0, 0) to (-1, -1) it yields -135, returned as 225.
    if (center.x == point.x) return center.y < point.y ? 90 : 270;
    if (center.y == point.y) return center.x < point.x ? 0 : 180;
    const float degrees = std::atan2(point.y - center.y, point.x - center.x) / kPi * 180;
    return degrees < 0 ? degrees + 360 : degrees;
}

float TankController::GetLineLength(std::span<const Vec2> mainGround, float x) {
    const auto under = SegmentsUnder(mainGround, x);
    return under.empty() ? 1 : under[0].Length();
}

void TankController::SetOil(float oil) {
    oil_ = oil > MaxOil ? MaxOil : std::max(oil, 0.f);
}

// `side` is 1 for the right and -1 for the left.
void TankController::Drive(int side) {
    if (Lock_Move() || TerrainManager::vertices.empty()) return;
    const float ahead = (side > 0 ? checkForward : checkBack)->Position().x;
    if (side > 0 ? ahead >= TerrainManager::mapWidth : ahead <= 0) return StopMove();
    // Other tanks only act out what was decided elsewhere, so nothing holds them back.
    if (!IsBot && (oil_ <= 0 || !CanMove)) return;

    SetOil(oil_ - (IsSteepClimb(ahead, side) ? kSteepFuelPerSecond : kFuelPerSecond) * Time::Delta());
    isMoving_ = true;

    const float stretch = GetLineLength(TerrainManager::vertices, Position().x);
    const float speed = VoidPortalObject::AnyInRange(Position()) ? Speed / kPortalDrag : Speed;
    // Dividing by the length of the stretch keeps the pace even along a slope. With `Speed` 500
    // and a factor of 1, a stretch as long as `pixelsDistance` gives 50 units of x a second, and
    // one twice as long gives 25.
    const float speedAlongX = speed / (kSpeedPerUnit / TerrainManager::pixelsDistance * stretch / zaribSorat);
    object().SetPosition(Position() + Vec2{side * Time::Delta() * speedAlongX, 0});
    SetOnGround();

    const bool facesTheWay = (side < 0) == isReverse;
    ShowDriving(!facesTheWay, facesTheWay);
}

bool TankController::IsSteepClimb(float x, int side) const {
    return std::ranges::any_of(SegmentsUnder(TerrainManager::vertices, x), [&](const GroundSegment& segment) {
        // The sign of `side` turns a slope into a climb: driving left on a slope of -70 climbs 70,
        // over a limit of 65, while driving right on it is downhill and not steep.
        const float climb = side * segment.Slope();
        return climb > 0 && climb > MaxDegress;
    });
}

void TankController::StopMove() {
    ShowDriving(false, false);
}

void TankController::ShowDriving(bool forward, bool backward) {
    if (!tankParts) return;
    tankParts->animator->SetBool("MoveForward", forward);
    tankParts->animator->SetBool("MoveBackward", backward);
}

void TankController::SetOnGround() {
    const float x = Position().x;
    for (const GroundSegment& segment : SegmentsUnder(TerrainManager::vertices, x)) {
        float lean = std::trunc(object().LocalRotation());
        if (lean > 90) lean -= 360;
        const float gap = segment.Slope() - lean;
        // The lean closes on the slope in proportion to the gap, but by at least one degree a
        // call. At 60 frames a second a gap of 30 closes by 5 degrees, and a gap of 3 by 1 instead
        // of 0.5.
        const float step = std::max(std::abs(gap) * kLeanRate * Time::Delta(), 1.f);
        if (gap != 0) object().SetLocalRotation(lean + std::copysign(step, gap));
        object().SetPosition({x, segment.HeightAt(x)});
    }
}

void TankController::SetAbsoluteOnGround() {
    const float x = Position().x;
    for (const GroundSegment& segment : SegmentsUnder(TerrainManager::vertices, x)) {
        object().SetLocalRotation(segment.Slope());
        object().SetPosition({x, segment.HeightAt(x)});
    }
}

void TankController::Teleport(Vec2 newPos) {
    Start(TeleportTo(newPos));
}

Sequence TankController::TeleportTo(Vec2 place) {
    if (teleportParticleStart) Instantiate(teleportParticleStart, Position());
    object().Require<Animator>().Play("InBattleTanksTeleportAnimation");
    // The wait outlasts the 0.95-second vanishing clip, so the tank is moved once it is out of
    // sight.
    co_await Seconds(kTeleportSeconds);
    object().Require<Animator>().Play("InBattleTanksTeleport2Animation");
    object().SetPosition(place);
    SetAbsoluteOnGround();
}

void TankController::SwellEngine() {
    const float swell = (isMoving_ ? 1 : -1) * Time::Delta() / kEngineSwellSeconds;
    // The division applies on each call, so the volume levels off below 1: at 60 frames a second
    // `swell` is about 0.083 and the volume settles near 0.42.
    audioSource->volume = Clamp01((audioSource->volume + swell) / kEngineDamping);
}
