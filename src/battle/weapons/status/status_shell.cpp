#include "battle/field/tank/tank_items.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Blasts at its first hit and leaves its status item, for a turn, on every unshielded tank in reach.
template <LockType item>
class StatusShell final : public Shellik {
    void Contact(const Collision& hit) override {
        // A shell that hands out shields does not go off on one.
        if (item == LockType::Shield && IsShield(hit.collider)) return;
        if (!IsFirstHit(hit)) return;
        explode(hit.point, false, {.type = item, .turns = 1});
        Finish();
    }
};

using bltLockMoveTarget = StatusShell<LockType::MoveAndTarget>;
using bltShotLock = StatusShell<LockType::Shot>;
using bltResetTarget = StatusShell<LockType::ResetTarget>;
using bltShield = StatusShell<LockType::Shield>;

using namespace hue;

// clang-format off
const WeaponEntry deepFreeze{{
    .id = 33,
    .templates = {
        {33, {kind::Of<bltLockMoveTarget>, {"ice_cube", Trail::Sparkle, White, 56}, {Blast::Ice, 62, 14},
              {.radius = 9, .spin = -240}, {Muzzle::Energy, "shotIce"}}},
    },
}};

const WeaponEntry dizzyShot{{
    .id = 37,
    .templates = {
        {37, {kind::Of<bltResetTarget>, {"spiral", Trail::Sparkle, Violet}, {Blast::Magic, 60, 20},
              {.radius = 9, .spin = 1000}, {Muzzle::Magic, "shotMagic"}}},
    },
}};

const WeaponEntry barrelLock{{
    .id = 38,
    .templates = {
        {38, {kind::Of<bltShotLock>, {"padlock", Trail::Ribbon, Red}, {Blast::Metal, 56, 18},
              {.radius = 9, .spin = 1000}, {Muzzle::Cannon, "shotMedium"}}},
    },
}};
// clang-format on

}  // namespace

Shellik& kind::Shielding(Object& root) {
    return root.Add<bltShield>();
}
