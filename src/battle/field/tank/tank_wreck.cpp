/*
 * Blows a tank apart in stages. Explode only fires the animator's "Destroy" trigger, once per
 * tank, while DestroyTankParts throws off the pieces listed for one stage. Stage 0 also plays the
 * sound, greys the tank and turns off its collider.
 */
#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kMaxSideForce = 5000;
constexpr int kMinLift = 10000;
constexpr int kMaxLift = 15000;
constexpr int kMaxSpin = 100;

void ThrowOff(Object& piece) {
    piece.layer = TankLooleLayer;
    // The piece leaves the tank's hierarchy but keeps its place in the world, so it starts its
    // flight from where it was drawn.
    piece.SetParent(World::Scene(), Object::Keep::WorldPlace);
    piece.Sorted(layer::Debris);
    if (auto* body = piece.Get<RigidBody>()) {
        body->simulated = true;
        const int side = Random::Range(-kMaxSideForce, kMaxSideForce);
        const int lift = Random::Range(kMinLift, kMaxLift);
        body->AddForce({static_cast<float>(side), static_cast<float>(lift)});
        body->angularVelocity = static_cast<float>(Random::Range(-kMaxSpin, kMaxSpin));
    }
    if (auto* collider = piece.Get<Collider>()) collider->SetEnabled(true);
}

}  // namespace

void TankController::Explode() {
    if (std::exchange(exploded, true)) return;
    if (tankParts) tankParts->animator->SetTrigger("Destroy");
}

void TankController::DestroyTankParts(int stage) {
    for (const Ref<Object>& piece : destructionParts[stage]) {
        if (piece) ThrowOff(*piece);
    }
    if (stage > 0) return;

    if (explosionSFX) {
        explosionSFX->Play();
    } else {
        OverlapGameSound("tankExplosion");
    }
    // Gray walks the list gathered in Initial, not the current children, so listed pieces that
    // were just thrown off turn grey too.
    if (tankParts) tankParts->Gray();
    coll->SetEnabled(false);
}
