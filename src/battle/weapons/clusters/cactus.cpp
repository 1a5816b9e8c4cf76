/*
 * Sets up a `SplittingShell` with ten directions and gives it an extra collider that starts
 * switched off. `Launch` sets a timer that switches it on shortly after the start.
 */
#include "battle/shot/effects/effect.h"
#include "battle/weapons/clusters/splitting_shell.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Bursts into ten spines, all around.
class bltCactus final : public SplittingShell {
public:
    Ref<Collider> capsuleCollider;

private:
    // At its full length it would touch its own tank on the way out.
    static constexpr float kUnfoldSeconds = 0.05f;

    void Launch() override {
        // `explided` is read when the timer fires, not when it is set: a cactus that is already
        // spent by then must not get this collider back.
        Invoke("Unfold", kUnfoldSeconds, [this] { capsuleCollider->SetEnabled(!explided); });
        Shellik::Launch();
    }
};

Shellik& Cactus(Object& root) {
    auto& cactus = root.Add<bltCactus>();
    cactus.capsuleCollider = root.Add<CapsuleCollider>(Vec2{34, 16});
    cactus.capsuleCollider->SetEnabled(false);
    cactus.SingleShotPart = ShellTemplate(PartOf(17));
    cactus.splitParticle = PopEffect(34, hue::Green);
    // A full circle in steps of 36 degrees, one direction for each of the ten entries in the
    // damage list.
    cactus.directions = {0, 36, 72, 108, 144, 180, 216, 252, 288, 324};
    cactus.throwFactor = 0.25f;
    return cactus;
}

using namespace hue;

// clang-format off
const WeaponEntry cactus{{
    .id = 17,
    .damages = 10,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {17, {Cactus, {"cactus", Trail::Streak, Green}, {Blast::None, 0, 0},
              {.radius = 10, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(17), {kind::Plain, {"spine", Trail::Sparks, Green}, {Blast::Firework, 30, 9},
                      {.radius = 3, .seeForward = true}}},
    },
}};
// clang-format on

}  // namespace
