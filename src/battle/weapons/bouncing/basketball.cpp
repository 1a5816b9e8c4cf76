#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Bounces like a plain shell, but blasts where it comes to rest instead of fizzling out.
class BltBasketball final : public Shellik {
    void Rested() override {
        if (std::exchange(explided, true)) return;
        explode(Position(), penetrate);
        Finish(0);
    }
};

using namespace hue;

// clang-format off
const WeaponEntry basketball{{
    .id = 55,
    .templates = {
        {55, {kind::Of<BltBasketball>, {"basketball", Trail::Streak, White}, {Blast::Fire, 72, 32, 9},
              {.radius = 11, .bounciness = 0.45f, .friction = 0.8f, .spin = 360}, {Muzzle::Puff, "shotThrow"}}},
    },
}};
// clang-format on

}  // namespace
