#include "battle/field/tank/tank_items.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Hurts with the first entry of its damage list at once, and with the second in each of the next turns.
class bltPoison final : public Shellik {
    static constexpr int kTurns = 3;
    static constexpr int kDoses = kTurns + 1;
    static constexpr float kSpentSeconds = 0.23f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        ExplodeUnmarked(hit.point, PartDamage(0, kDoses), {LockType::Poison, kTurns, PartDamage(1, kDoses)});
        Finish(kSpentSeconds);
    }
};

using namespace hue;

// clang-format off
const WeaponEntry poison{{
    .id = 34,
    .damages = 4,
    .traits = {.spendsList = true},
    .templates = {
        {34, {kind::Of<bltPoison>, {"flask", Trail::Mist, Toxic, 50}, {Blast::Poison, 66, 12},
              {.radius = 8, .spin = -480}, {Muzzle::Puff, "shotSlime"}}},
    },
}};
// clang-format on

}  // namespace
