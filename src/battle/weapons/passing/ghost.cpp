#include "battle/shot/launcher.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/passing/weaving_shell.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Each ghost of a volley has its own pace and its own place in the wave. Their paces swing by less than the gaps
// between them, so a slower ghost never overtakes a faster one.
class bltGhost final : public WeavingShell {
    static constexpr float kSpeedOffsets[] = {0, 25, -10, 3, 45, 50};
    static constexpr float kPhaseStep = 60;

    void Fired() override {
        MoveSpeed += kSpeedOffsets[volleyIndex % std::ssize(kSpeedOffsets)];
        _phase = kPhaseStep * static_cast<float>(volleyIndex) * kRadiansPerDegree;
        WeavingShell::Fired();
    }
};

using namespace hue;

// clang-format off
const WeaponEntry ghosts{{
    .id = 60,
    .fire = [](Shooter& shooter) { shooter.ShootNoWalStream(); },
    .damages = 6,
    .traits = {.straight = true, .ghost = true, .botReserve = 7},
    .templates = {
        {60, {kind::Of<bltGhost>, {"ghost", Trail::Mist, Violet, 70}, {Blast::Magic, 34, 6},
              {.radius = 10, .gravity = 0, .trigger = true}, {Muzzle::Magic}}},
    },
}};
// clang-format on

}  // namespace
