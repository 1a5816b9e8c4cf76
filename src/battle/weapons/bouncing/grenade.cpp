#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "engine/core/time.h"
#include "ui/sound/sfx_manager.h"

namespace {

// Clatters about until its fuse runs out, whatever it meets.
class bltGranade final : public Shellik {
    void Contact(const Collision&) override {
        if (!std::exchange(entered, true)) OverlapGameSound("GrenadeImpactMetal_01");
    }

    void ContactEnd(const Collision&) override { entered = false; }

    void FrameStep() override {
        Shellik::FrameStep();
        lifeTime -= Time::Delta();
        if (lifeTime > 0 || explided) return;
        explided = true;
        explode(Position(), false);
        Finish();
    }

    float lifeTime = 3;
    bool entered = false;
};

}  // namespace

Shellik& kind::Grenade(Object& root) {
    return root.Add<bltGranade>();
}
