/*
 * At the first hit the grenade stops and starts the sequence its subclass supplies, which can call
 * BlastAfterDelay and ThrowPart. The blast effects show at once, while the hurt, the camera shock
 * and the crater wait out the same delay.
 */
#include "battle/weapons/clusters/scatter_grenade.h"

#include "battle/field/battle_camera.h"

namespace {

struct Throw {
    float direction;
    float factor;  // of the full launch force
    float extraLife;
};

constexpr Throw kThrows[] = {{70, 0.34f, 0}, {100, 0.3f, 0.2f}, {27, 0.3f, 0}, {110, 0.4f, -0.23f}, {92, 0.42f, 0.09f}};
constexpr Vec2 kThrowOffset{0, 25};

}  // namespace

void ScatterGrenade::Contact(const Collision& hit) {
    if (!IsFirstHit(hit)) return;
    StopDead();
    object().SetPosition(hit.point);
    Start(ShotParts());
}

void ScatterGrenade::BlastAfterDelay(int damage) {
    Damage = damage;
    Tremble();
    ShowEffect(particle, Position());
    HurtAround(Position(), radius, Damage, {}, delay);
    Vanish();
    ShowEffect(explosionParticlePrefab, Position());
    Invoke("explosion", delay, &ScatterGrenade::explosion);
}

// The flash and the crater come with the damage.
void ScatterGrenade::explosion() {
    if (CameraShock::instance) CameraShock::instance->Shock2(shockSt, shockColor);
    QueueCrater(Position(), takhrib);
}

void ScatterGrenade::ThrowPart(int index, int damage) {
    const Throw& way = kThrows[index];
    auto& part = Instantiate<FuseShell>(plasmaGrenadePart, Position() + kThrowOffset);
    part.lifeTime += way.extraLife;
    part.Shot(LaunchForce(Vec2::FromDegrees(way.direction), way.factor), Origin(), static_cast<float>(damage));
}
