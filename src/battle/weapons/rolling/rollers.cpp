/*
 * Defines a shell that spins along the ground the way it was fired, one that rolls back instead,
 * and a weapon that fires both. The base class does the landing, the countdown and the blast.
 */
#include "battle/shot/launcher.h"
#include "battle/weapons/rolling/rolling_shell.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Rolls on the way it flew.
class bltRoller : public RollingShell {
    void Roll() override {
        Spin(object());
        FollowGround();
    }
};

// Rolls back towards the side that it came from.
class bltBackRoller final : public bltRoller {
    // Only the roll is reversed, not the flight: fired with startDirection 1, it rolls with
    // direction -1.
    void Fired() override { direction = -startDirection; }
    // Centres a contact blast on the shell, as the base class does for timed and trigger blasts.
    Vec2 BlastPoint(const Collision&) const override { return Position(); }
};

Shellik& Roller(Object& root) {
    auto& roller = root.Add<bltRoller>();
    roller.AddRollingEffects("rollingLoop");
    return roller;
}

Shellik& BackRoller(Object& root) {
    auto& roller = root.Add<bltBackRoller>();
    roller.AddRollingEffects("rollingLoop");
    return roller;
}

using namespace hue;

// clang-format off
const WeaponEntry roller{{
    .id = 22,
    .templates = {
        {22, {Roller, {"spiked_roller", Trail::Ribbon, Amber}, {Blast::Fire, 40, 40},
              {.radius = 14, .spin = -360}, {Muzzle::Cannon, "shotMedium"}}},
    },
}};

const WeaponEntry backRoller{{
    .id = 23,
    .templates = {
        {23, {BackRoller, {"cog_roller", Trail::Ribbon, Teal}, {Blast::Energy, 40, 40},
              {.radius = 14, .spin = 360}, {Muzzle::Cannon, "shotMortar"}}},
    },
}};

// Has no template of its own: 22 and 23 are the ids of the two entries above and must change with
// them.
const WeaponEntry doubleRoller{{
    .id = 45,
    .fire = [](Shooter& shooter) { shooter.ShootDoubleRoller(22, 23); },
    .damages = 2,
    .traits = {.splash = true},
}};
// clang-format on

}  // namespace
