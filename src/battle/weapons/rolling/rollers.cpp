#include "battle/weapons/kinds.h"
#include "battle/weapons/rolling/rolling_shell.h"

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
    void Fired() override { direction = -startDirection; }
    Vec2 BlastPoint(const Collision&) const override { return Position(); }
};

}  // namespace

Shellik& kind::Roller(Object& root) {
    auto& roller = root.Add<bltRoller>();
    roller.AddRollingEffects("rollingLoop");
    return roller;
}

Shellik& kind::BackRoller(Object& root) {
    auto& roller = root.Add<bltBackRoller>();
    roller.AddRollingEffects("rollingLoop");
    return roller;
}
