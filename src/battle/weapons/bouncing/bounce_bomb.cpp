/*
 * Turns counted contacts into a row of blasts: `CountBounce` picks the last one, which also ends
 * the shell, while earlier ones blast and shrink it, or just sound if `ExplodeEveryBounce` is off.
 */
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Blasts at every bounce with the next entry of its damage list, and wears down as it goes.
class bltBouncplode final : public Shellik {
    static constexpr int kTankDamageParts = 10;
    static constexpr float kWear = 0.05f;

    void Contact(const Collision& hit) override {
        NoteGroundContact(hit);
        if (explided || !CountsAsHit(hit.collider)) return;
        if (CountBounce()) {
            explided = true;
            Blast(hit.point);
            Finish();
        } else if (ExplodeEveryBounce) {
            // A fixed step, not a share: nine bounces take 0.45 off the scale.
            object().scale -= {kWear, kWear};
            Blast(hit.point);
        } else {
            OverlapGameSound("bounce");
        }
    }

    // The first blast uses entry 0, and the tank's share is a whole number: 57 over ten parts adds
    // 5.
    void Blast(Vec2 point) { ExplodeUnmarked(point, PartDamage(explodeCount++, kTankDamageParts)); }

    int explodeCount = 0;
};

using namespace hue;

// clang-format off
const WeaponEntry bounceBomb{{
    .id = 13,
    .damages = 10,
    .traits = {.splash = true, .spendsList = true, .botReserve = 9},
    .templates = {
        {13, {kind::Of<bltBouncplode>, {"red_bomb", Trail::Sparks, Yellow}, {Blast::Fire, 44, 12, 10, true},
              {.radius = 10, .bounciness = 0.75f, .spin = -300}, {Muzzle::Cannon, "shotSpring"}}},
    },
}};
// clang-format on

}  // namespace
