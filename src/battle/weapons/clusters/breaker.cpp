/*
 * Sets up a `SplittingShell` through its fields alone, and registers it together with the bomb
 * that it throws.
 */
#include "battle/shot/effects/effect.h"
#include "battle/weapons/clusters/splitting_shell.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Cracks open and tosses up two bombs, one to each side.
using bltBreaker = SplittingShell;

Shellik& Breaker(Object& root) {
    auto& breaker = root.Add<bltBreaker>();
    // The id has to match the bomb's row in the table below, where its look, blast and body are
    // set.
    breaker.SingleShotPart = ShellTemplate(PartOf(14));
    breaker.splitParticle = PopEffect(30, hue::Blue);
    // Degrees, 15 to either side of straight up; the two match the two entries of the damage list.
    breaker.directions = {75, 105};
    breaker.throwFactor = 0.35f;
    return breaker;
}

using namespace hue;

// clang-format off
const WeaponEntry breaker{{
    .id = 14,
    .damages = 2,
    .traits = {.spendsList = true, .notAgainstExperts = true},
    .templates = {
        {14, {Breaker, {"cracked_ball", Trail::Ribbon, Blue}, {Blast::None, 0, 0},
              {.radius = 11, .spin = -300}, {Muzzle::Cannon, "shotMortar"}}},
        {PartOf(14), {kind::Plain, {"gold_bomb", Trail::Sparks, Green, 40}, {Blast::Fire, 76, 24},
                      {.radius = 6, .spin = 300}}},
    },
}};
// clang-format on

}  // namespace
