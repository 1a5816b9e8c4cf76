#include "battle/shot/launcher.h"
#include "battle/weapons/weapon_table.h"

// The ammo that acts on the own tank and throws nothing.
namespace {

// clang-format off
const WeaponEntry shield{{
    .id = 39,
    .fire = [](Shooter& shooter) { shooter.ShootShield(); },
    .traits = {.tableless = true, .shields = true, .needsNoAim = true},
}};

const WeaponEntry firstAid{{
    .id = 44,
    .fire = [](Shooter& shooter) { shooter.ShootHealthup(); },
    .traits = {.heals = true, .needsNoAim = true, .notAgainstExperts = true},
}};

const WeaponEntry quickRepair{{
    .id = 57,
    .fire = [](Shooter& shooter) { shooter.ShootHealthup(); },
    .traits = {.heals = true},
}};
// clang-format on

}  // namespace
