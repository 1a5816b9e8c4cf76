/*
 * A carrier shell lands without a blast and throws a second shell upward from the same spot, which
 * brings the damage down with it. Contact() makes the handover: it takes template PartOf(42),
 * which is 2042, fires it with the carrier's origin and damage, and finishes the carrier. The
 * table entry at the end ties each of the two components to its look, blast and body.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"

namespace {

// The fist. It touches nothing at first, so that it gets clear of what it springs from.
class bigPunchPart final : public Shellik {
    static constexpr float kClearSeconds = 0.5f;

    void Fired() override {
        // The fist is made at the point of impact, so with a live collider it could touch the
        // ground at once and go off there.
        object().Require<Collider>().SetEnabled(false);
        Invoke("EnableCollider", kClearSeconds, [this] { object().Require<Collider>().SetEnabled(true); });
    }
};

// Does no harm itself: where it lands a fist springs straight up, and comes down with all the damage.
class bltBigPunch final : public Shellik {
    static constexpr float kSpringFactor = 0.55f;

    void Contact(const Collision& hit) override {
        // A further contact must not throw a second fist.
        if (!IsFirstHit(hit)) return;
        ShowEffect(particle, Position());
        penetrate = false;
        // The force points along {0, 1} at 0.55 of the full launch force, so the launch gives the
        // fist no sideways speed.
        Instantiate<Shellik>(ShellTemplate(PartOf(42)), Position())
            .Shot(LaunchForce({0, 1}, kSpringFactor), Origin(), static_cast<float>(PartDamage(0) + TankDamage));
        Finish(0);
    }
};

void BuildSeeingStars(Object& root) {
    BeginEffect(root, "punch");
    root.Sorted(layer::Effects, 1);
    AddParticles(root, {.sprite = "fx/star",
                        .bursts = {{0, 9}},
                        .lifetime = {0.6f, 0.9f},
                        .speed = {280, 440},
                        .size = {22, 38},
                        .spin = {-400, 400},
                        .spread = 170,
                        .gravity = {0, -400},
                        .drag = 2,
                        .startColors = {hue::Yellow, hue::White}});
}

Shellik& BigPunch(Object& root) {
    auto& shell = root.Add<bltBigPunch>();
    shell.particle = PopEffect(34, hue::Yellow, "shotSpring");
    return shell;
}

Shellik& Fist(Object& root) {
    auto& fist = root.Add<bigPunchPart>();
    fist.particle = BuildSeeingStars;
    return fist;
}

using namespace hue;

// clang-format off
const WeaponEntry bigPunch{{
    .id = 42,
    .traits = {.spendsList = true},
    .templates = {
        {42, {BigPunch, {"spring_box", Trail::Streak, Yellow}, {Blast::None, 0, 0},
              {.radius = 9, .seeForward = true}, {Muzzle::Cannon, "shotSpring"}}},
        {PartOf(42), {Fist, {"fist", Trail::Ribbon, Amber, 110}, {Blast::Fire, 80, 42},
                      {.radius = 8, .seeForward = true}}},
    },
}};
// clang-format on

}  // namespace
