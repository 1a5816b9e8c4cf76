#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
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

}  // namespace

Shellik& kind::Sniper(Object& root) {
    return root.Add<bltDirectSniper>();
}
