#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/physics/rigid_body.h"

namespace {

// Blasts at every contact and hops straight up, highest before the last. With a crater below 0 it builds a hill.
class BulletDiger final : public Shellik {
    static constexpr float kHopForce = 10000;
    static constexpr float kLastHopForce = 20000;
    static constexpr float kClearSeconds = 0.3f;
    static constexpr int kTankDamageShares = 5;

    void Launch() override {
        coll = object().Require<Collider>();
        Shellik::Launch();
    }

    // Its picture points down: it leads with the blade in flight, and hops upright.
    void PhysicsStep() override { look->SetRotation(_bounce == 0 ? rg->velocity.Degrees() + 90 : 0); }

    void Contact(const Collision& hit) override {
        if (!coll->IsEnabled() || !CountsAsHit(hit.collider)) return;
        NoteGroundContact(hit);
        explided = true;
        ExplodeUnmarked(hit.point, PartDamage(_bounce, kTankDamageShares));
        CountBounce() ? Finish() : Hop();
    }

    void Hop() {
        coll->SetEnabled(false);
        Invoke("EnableCollider", kClearSeconds, [this] { coll->SetEnabled(true); });
        rg->velocity = {};
        rg->AddForce({0, _bounce + 1 < bounceCount ? kHopForce : kLastHopForce});
    }

    Ref<Collider> coll;
};

Shellik& Digger(Object& root) {
    root.Require<RigidBody>().freezeRotation = true;
    return root.Add<BulletDiger>();
}

using namespace hue;

// clang-format off
const WeaponEntry digger{{
    .id = 2,
    .shell = 3,
    .damages = 5,
    .traits = {.spendsList = true, .notAgainstBeginners = true},
    .templates = {
        {3, {Digger, {"shovel", Trail::Streak, Sand}, {Blast::Dirt, 48, 36, 5},
             {.radius = 8}, {Muzzle::Cannon, "shotMedium"}}},
    },
}};

const WeaponEntry builder{{
    .id = 19,
    .damages = 5,
    .traits = {.spendsList = true},
    .templates = {
        {19, {Digger, {"bricks", Trail::Mist, Sand}, {Blast::Rock, 48, -40, 5},
              {.radius = 8}, {Muzzle::Puff, "shotThrow"}}},
    },
}};
// clang-format on

}  // namespace
