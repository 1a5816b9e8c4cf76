#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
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

}  // namespace

Shellik& kind::FiveBounce(Object& root) {
    return root.Add<blt5Bounce>();
}
