/*
 * Applies a shell's impact to everything within its radius and shows the fading circle of its
 * reach. Initial has to come first, since it stores the shooter, radius, damage and status that
 * the later steps use. CheckCollision then deals the damage at once or after explosionDelay, and
 * ApplyDamage hands each tank to Hit. Meanwhile the frame steps fade the circle and apply craters
 * until the object's life is over.
 */
#include "battle/shot/explosion.h"

#include "battle/field/battle_camera.h"
#include "battle/field/layers.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hud/damage_number.h"
#include "battle/shot/projectile.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/image.h"

namespace {

constexpr float kPictureRadius = 100;
constexpr float kAlphaTime = 0.5f;
constexpr float kPushForce = 40000;
constexpr float kPushReach = 1000;
constexpr float kDamageOfFullFlash = 400;
constexpr Color kOwnHitFlash{1, 0, 0, 1};

}  // namespace

void CircleEfficient::Initial(const ShotOrigin& origin, float areaRadius, float areaDamage, const StatusItem& status,
                              float life, std::optional<Color> tint) {
    // Without a tint the colour set earlier stays, such as the one from ImpactArea.
    color = tint.value_or(color);
    team = static_cast<std::uint8_t>(origin.team);
    playerId = origin.playerId;
    rageMultiplier = origin.rageMultiplier;
    radius = areaRadius;
    damage = areaDamage;
    status_ = status;
    CircleSprite->color = color.WithAlpha(alpha);
    // The scale is relative to a picture of radius 100, so an area of radius 50 is drawn at 0.5.
    CircleSprite->object().Scaled(radius / kPictureRadius);
    if (impactParticle) impactParticle->SetParent(*object().parent(), Object::Keep::WorldPlace);
    DestroyAfter(life);
}

void CircleEfficient::CheckCollision(bool penetrateShield) {
    // Kept in a field because ApplyDamage may run later and takes no arguments.
    _penetrateShield = penetrateShield;
    if (explosionDelay > 0) {
        Invoke("ApplyDamage", explosionDelay, &CircleEfficient::ApplyDamage);
    } else {
        ApplyDamage();
    }
}

void CircleEfficient::FrameStep() {
    // Each frame takes a share of what is left: a frame of 0.05 seconds takes a tenth, so 0.8
    // becomes 0.72 and then 0.648. The fade only nears zero; DestroyAfter is what ends the circle.
    alpha -= alpha * (Time::Delta() / kAlphaTime);
    CircleSprite->color = color.WithAlpha(alpha);
}

// The shell may be gone by now, and its crater must not wait for the next one.
void CircleEfficient::LateFrameStep() {
    Shellik::ApplyCraters();
}

void CircleEfficient::ApplyDamage() {
    const Vec2 centre = object().Position();
    bool hurtATank = false;
    // Damage does not weaken with distance: whatever the circle touches gets the full amount.
    for (Collider* found : Physics::OverlapCircleAll(centre, radius, Layers(PlayerLayer, ObjectLayer, DebrisLayer))) {
        Object& thing = found->object();
        if (TankController* tank = TankOf(*found)) {
            // Any tank hurt spends the blast, not only the last one found: a shielded tank found after a hurt
            // one must not earn the shooter rage.
            hurtATank |= Hit(*tank);
        } else if (Contains(Lower(thing.name), "obj1")) {
            if (auto* body = thing.Get<RigidBody>()) AddExplosionForce2D(*body, kPushForce, centre, kPushReach);
        } else if (thing.tag == "BattleObj") {
            if (auto* target = thing.GetInParents<BattleObjectController>()) target->DecreaseHealth(damage, playerId);
        }
    }
    // Rage is earned only by a blast that hurt no tank at all, the shooter's own included.
    if (!hurtATank) Shellik::AddRage(playerId, damage * rageMultiplier);
}

// Tells whether the tank was hurt.
bool CircleEfficient::Hit(TankController& tank) const {
    const float dealt = ShooterMultiplier() * damage;
    if (_penetrateShield || !tank.hasShield) tank.SetHealth(tank.health() - dealt);
    // A shield keeps the status off even when the shot penetrates it and lowers the health.
    if (!tank.hasShield && status_.type != LockType::None) {
        tank.AddTankItem(status_.type, status_.turns, status_.damage);
        if (InputManager::instance) InputManager::instance->ShowTankItems();
    }
    tank.SetAbsoluteOnGround();

    const bool hurt = _penetrateShield || !tank.hasShield;
    if (hurt && ToInt(dealt) > 0) {
        auto& number = Instantiate<textmmeshtest>(tank.DamageNumberDisplayerTemplate, tank.Position());
        number.value = ToInt(dealt);
        // Red marks a hit on the shooter's own team.
        number.Red = tank.Team == team;
    }
    if (CameraShock::instance) {
        const bool isOwn = tank.ID == SharedInfo::playerInfo.PlayerID;
        // The local player's tank shakes the camera by the damage after the multiplier and flashes
        // red; other tanks use the plain damage. An amount of 200 gives half strength, and a
        // shielded hit shakes as well.
        CameraShock::instance->Shock((isOwn ? dealt : damage) / kDamageOfFullFlash, isOwn ? kOwnHitFlash : Color{});
    }
    return hurt;
}

float CircleEfficient::ShooterMultiplier() const {
    const TankController* shooter = TankOfPlayer(playerId);
    // The shooter's tank may no longer be on the field, and then the damage stays as it is.
    return shooter && shooter->damageMultiply > 0 ? shooter->damageMultiply : 1;
}

void CircleEfficient::AddExplosionForce2D(RigidBody& body, float force, Vec2 position, float reach) {
    const Vec2 away = body.object().Position() - position;
    // The push weakens evenly with distance: 250 units away it is 40000 * 0.75 = 30000. Beyond
    // `reach` the factor turns negative and would pull, so `reach` has to stay larger than the
    // blast.
    body.AddForce(away.Normalized() * force * (1 - away.Length() / reach));
}
