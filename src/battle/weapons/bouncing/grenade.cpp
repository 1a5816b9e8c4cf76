#include "battle/weapons/bouncing/fuse_shell.h"
#include "battle/weapons/kinds.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Clatters about until its fuse runs out, whatever it meets.
class bltGranade final : public FuseShell {
    void Contact(const Collision&) override {
        if (!std::exchange(entered, true)) OverlapGameSound("GrenadeImpactMetal_01");
    }

    void ContactEnd(const Collision&) override { entered = false; }

    bool entered = false;
};

}  // namespace

Shellik& kind::Grenade(Object& root) {
    return root.Add<bltGranade>();
}
