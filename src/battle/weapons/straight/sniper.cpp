#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

namespace {

// Slips through shield bubbles, and blasts on the tank or the ground behind them.
class bltDirectSniper final : public Shellik {
    void Contact(const Collision& hit) override {
        if (IsShield(hit.collider) || !IsFirstHit(hit)) return;
        ExplodeWith(hit.point, Damage);
        object().SetPosition(hit.point);
        Finish();
    }
};

}  // namespace

Shellik& kind::Sniper(Object& root) {
    return root.Add<bltDirectSniper>();
}
