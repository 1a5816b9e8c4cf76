#include <set>

#include "battle/field/tank/tank_controller.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

namespace {

// Flies through everything, and blasts each tank that it crosses once, shielded or not.
class bltLaser final : public Shellik {
    void TriggerEnter(Collider& other) override {
        const TankController* tank = TankOf(other);
        if (!tank || !collisions.insert(tank->ID).second) return;
        explided = true;
        explode(Position(), true);
    }

    std::set<std::string> collisions;
};

}  // namespace

Shellik& kind::LaserBolt(Object& root) {
    return root.Add<bltLaser>();
}
