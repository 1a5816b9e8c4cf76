/*
 * Registers weapon 49, a burst of bolts, each of which remembers the tanks it has crossed so that
 * it blasts none of them twice.
 */
#include <set>

#include "battle/field/tank/tank_controller.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Flies through everything, and blasts each tank that it crosses once, shielded or not.
class bltLaser final : public Shellik {
    void TriggerEnter(Collider& other) override {
        const TankController* tank = TankOf(other);
        // insert reports false for an ID already in the set, which ends a repeated contact here.
        // Whatever is not a tank is passed over without being recorded.
        if (!tank || !collisions.insert(tank->ID).second) return;
        explided = true;
        explode(Position(), true);
    }

    // Belongs to a single bolt, so the next bolt of the burst can blast the same tank again.
    std::set<std::string> collisions;
};

using namespace hue;

// clang-format off
const WeaponEntry laserBurst{{
    .id = 49,
    .fire = [](Shooter& shooter) { shooter.ShootBurst(Shooter::kFullPower, 1, 0.05f); },
    .damages = 5,
    .traits = {.straight = true, .ghost = true},
    .templates = {
        {49, {kind::Of<bltLaser>, {"laser_bolt", Trail::Ribbon, Teal, 44}, {Blast::Energy, 28, 6},
              {.radius = 4, .gravity = 0, .seeForward = true, .trigger = true}, {Muzzle::Energy, "shotLaser"}}},
    },
}};
// clang-format on

}  // namespace
