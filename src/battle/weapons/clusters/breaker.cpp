#include "battle/shot/effects/effect.h"
#include "battle/weapons/clusters/splitting_shell.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Cracks open and tosses up two bombs, one to each side.
using bltBreaker = SplittingShell;

}  // namespace

Shellik& kind::Breaker(Object& root) {
    auto& breaker = root.Add<bltBreaker>();
    breaker.SingleShotPart = ShellTemplate(PartOf(14));
    breaker.splitParticle = PopEffect(30, hue::Blue);
    breaker.directions = {75, 105};
    breaker.throwFactor = 0.35f;
    return breaker;
}
