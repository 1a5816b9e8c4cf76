#include "battle/field/tank/tank_items.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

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

}  // namespace

Shellik& kind::Freeze(Object& root) {
    return root.Add<bltLockMoveTarget>();
}

Shellik& kind::BarrelLock(Object& root) {
    return root.Add<bltShotLock>();
}

Shellik& kind::Dizzy(Object& root) {
    return root.Add<bltResetTarget>();
}

Shellik& kind::Shielding(Object& root) {
    return root.Add<bltShield>();
}
