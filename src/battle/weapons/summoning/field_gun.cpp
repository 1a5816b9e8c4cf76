/*
 * A crate shell bursts on landing into a gun that stays for a number of turns and fires volleys by
 * itself. The crate arms the gun with its origin and damages, and Launch() starts a deployment
 * that ends in the first look around. After that NextMove() counts turns and NextShot() looks
 * again, and CheckDistance() chooses between firing, leaving and waiting. Subclasses supply the
 * timing, the wind-up and the damage entry for each bullet.
 */
#include "battle/weapons/summoning/field_gun.h"

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/muzzle_flash.h"
#include "battle/shot/projectile.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kBulletsPerVolley = 10;
constexpr float kBulletForce = 2;
constexpr float kExitSeconds = 1;
constexpr float kOnTargetDegrees = 0.01f;

// The crate that a gun is fired in.
class bltDrone final : public Shellik {
public:
    Template droneObject;

private:
    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        // The whole damage list goes over, since the gun picks an entry for each bullet later.
        Instantiate<FieldGun>(droneObject, Position()).Arm(Origin(), Damages, TankDamage);
        ShowEffect(particle, Position());
        Finish();
    }
};

}  // namespace

Shellik& AddGunCarrier(Object& root, Template gun) {
    auto& carrier = root.Add<bltDrone>();
    carrier.droneObject = std::move(gun);
    carrier.particle = PopEffect(36, hue::Sand, "split");
    return carrier;
}

Object& FieldGun::AddGun(Object& mount, const char* sprite, float length) {
    GunTransform = mount.AddChild("gun");
    Object& barrel = GunTransform->AddChild("barrel").Add<Image>(sprite).object();
    Object& muzzle = GunTransform->AddChild("muzzle").At(length, 0);
    MuzzleFlash(Muzzle::Gun)(muzzle);
    muzzleFlash = muzzle.Require<MuzzleFlashController>();
    return barrel;
}

void FieldGun::Arm(const ShotOrigin& origin, std::vector<int> damages, int tankDamage) {
    origin_ = origin;
    Damages = std::move(damages);
    _tankDamage = tankDamage;
}

void FieldGun::Launch() {
    JoinBattle();
    Start(Deploy());
    const float x = object().Position().x;
    // Where there is no ground height at x, the gun stays where it was made.
    if (const auto ground = HeightAt(TerrainManager::vertices, x); ground && AutoSetOnGround) {
        object().SetPosition({x, *ground});
    }
}

Sequence FieldGun::Deploy() {
    // The hold lasts until CheckDistance() has returned, and ShootRifle() takes one of its own.
    const ShotHold untilItLooksAround;
    co_await Seconds(manner_.deployTime);
    CheckDistance();
}

void FieldGun::NextMove(int turnNumber) {
    // A repeated call for the same turn must not raise the count, or the gun would leave early.
    // With three turns the count starts at 1, so the second new turn makes it the last.
    if (turnNumber == _trunNumber) return;
    InBattleInteractableObject::NextMove(turnNumber);
    ++count;
}

void FieldGun::NextShot() {
    CheckDistance();
}

// With no enemy in reach the gun does nothing until the next call, unless this is its last turn,
// when it leaves without firing.
void FieldGun::CheckDistance() {
    const Vec2 pivot = GunTransform->Position();
    const TankController* enemy = NearestEnemy(origin_.team, pivot);
    if (enemy && Distance(pivot, enemy->Position()) <= manner_.maxDistance) {
        Start(ShootRifle((enemy->Position() - pivot).Degrees()));
    } else if (IsLastTurn()) {
        Start(End());
    }
}

// The angle is fixed when the sequence starts, so all ten bullets fly the same way even if the
// target moves meanwhile.
Sequence FieldGun::ShootRifle(float angle) {
    const ShotHold whileItFires;
    Log::Info("A field gun turns from {:.1f} to {:.1f} degrees", GunTransform->LocalRotation(), angle);
    OverlapGameSound("robotArm");
    co_await TurnTo(angle);
    co_await Seconds(manner_.settleTime);
    co_await WindUp();
    for (int bullet = 0; bullet < kBulletsPerVolley; ++bullet) {
        FireBullet(angle);
        co_await Seconds(manner_.bulletPause);
    }
    // Waiting for the exit here keeps the hold until the gun has left the battle.
    if (IsLastTurn()) co_await End();
}

Sequence FieldGun::TurnTo(float angle) {
    const float myAngle = GunTransform->LocalRotation();
    // From 170 to -170 degrees the plain difference is -340, which this turns into 20, so the gun
    // never swings the long way round.
    const float shortestWay = std::remainder(angle - myAngle, 360.f);
    if (std::abs(shortestWay) < kOnTargetDegrees) co_return;
    // Progress grows before the test: with aimTime 0.5 and frames of 0.125 seconds it draws at
    // 0.25, 0.5 and 0.75, and the exact angle is set after the loop.
    for (float progress = 0; (progress += Time::Delta() / manner_.aimTime) < 1;) {
        PointAt(myAngle + shortestWay * progress);
        co_await NextFrame();
    }
    PointAt(angle);
}

void FieldGun::PointAt(float angle) {
    GunTransform->SetLocalRotation(angle);
    GunTransform->scale.y = Vec2::FromDegrees(angle).x < 0 ? -1 : 1;  // never on its back
}

// The tank's damage is shared among all the bullets of its stay.
void FieldGun::FireBullet(float angle) {
    // Over three turns of ten bullets, a tank damage of 95 adds 95 / 30 = 3 whole points to each
    // bullet.
    const int damage = DamageEntry(Damages, NextEntry()) + _tankDamage / (manner_.turns * kBulletsPerVolley);
    muzzleFlash->Play();
    Instantiate<Shellik>(BulletPrefabs, muzzleFlash->object().Position())
        .Shot(Shellik::LaunchForce(Vec2::FromDegrees(angle), kBulletForce), origin_, static_cast<float>(damage));
}

Sequence FieldGun::End() {
    anim->Play(manner_.exitState);
    co_await Seconds(kExitSeconds);
    LeaveBattle();
    DestroyAfter(0);
}
