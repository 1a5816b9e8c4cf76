#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Bounces off the ground and off shields, but goes off at once on a tank.
class blt5Bounce final : public Shellik {
    void Contact(const Collision& hit) override {
        NoteGroundContact(hit);
        if (explided || !CountsAsHit(hit.collider)) return;
        if (!IsTank(hit.collider) && !CountBounce()) return OverlapGameSound("bounce");
        explided = true;
        explode(hit.point, false);
        Finish();
    }
};

using namespace hue;

// clang-format off
const WeaponEntry fiveBounce{{
    .id = 51,
    .traits = {.splash = true},
    .templates = {
        {51, {kind::Of<blt5Bounce>, {"dice_ball", Trail::Ribbon, Blue}, {Blast::Energy, 60, 28, 5},
              {.radius = 9, .bounciness = 0.72f, .spin = -400}, {Muzzle::Puff, "shotSpring"}}},
    },
}};
// clang-format on

}  // namespace
