#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Slips through shield bubbles, and blasts on the tank or the ground behind them. Only its first hit counts: given
// bounces, it glances off and flies on.
class bltDirectSniper final : public Shellik {
    void Contact(const Collision& hit) override {
        NoteGroundContact(hit);
        if (IsShield(hit.collider) || !IsFirstHit(hit)) return;
        if (CountBounce()) {
            ExplodeUnmarked(hit.point, Damage);
            object().SetPosition(hit.point);
            Finish();
        } else if (ExplodeEveryBounce) {
            ExplodeUnmarked(hit.point, Damage);
        } else {
            OverlapGameSound("bounce");
        }
    }
};

using namespace hue;

// clang-format off
const WeaponEntry sniper{{
    .id = 25,
    .fire = [](Shooter& shooter) { shooter.ShootDirectSniper(); },
    .traits = {.straight = true, .notAgainstExperts = true},
    .templates = {
        {25, {kind::Of<bltDirectSniper>, {"sniper_round", Trail::Ribbon, White}, {Blast::Metal, 34, 16},
              {.radius = 3, .gravity = 0, .seeForward = true, .layer = PiercingLayer}, {Muzzle::Puff, "shotSniper"}}},
    },
}};
// clang-format on

}  // namespace
