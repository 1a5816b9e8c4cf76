#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace {

// Is pulled back toward the side it came from, all the way.
class BltBoomerang final : public Shellik {
    static constexpr float boomerangForce = 10000;

    void FrameStep() override {
        rg->AddForce({static_cast<float>(-startDirection) * boomerangForce * Time::Delta(), 0});
        Shellik::FrameStep();
    }
};

using namespace hue;

// clang-format off
const WeaponEntry boomerang{{
    .id = 61,
    .traits = {.notAgainstExperts = true},
    .templates = {
        {61, {kind::Of<BltBoomerang>, {"boomerang", Trail::Ribbon, Sand}, {Blast::Fire, 56, 24},
              {.radius = 8, .spin = -1100}, {Muzzle::Puff, "shotThrow", "windLoop"}}},
    },
}};
// clang-format on

}  // namespace
