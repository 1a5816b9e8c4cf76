#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

namespace {

// Carves a trench: pairs of blasts run out to both sides of where it lands, and back.
class bltSinkhole final : public Shellik {
    static constexpr float kReaches[] = {25, 50, 75, 100, 75, 50, 25};
    static constexpr int kBlasts = 15;
    static constexpr float kPause = 0.1f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        StopDead();
        Vanish();
        Start(ShotSinkhole());
    }

    Sequence ShotSinkhole() {
        BlastAt(0);
        for (const float reach : kReaches) {
            BlastAt(reach);
            BlastAt(-reach);
            co_await Seconds(kPause);
        }
        DestroyAfter(0);
    }

    void BlastAt(float offset) { ExplodeUnmarked(Position() + Vec2{offset, 0}, PartDamage(explodeCount++, kBlasts)); }

    int explodeCount = 0;
};

}  // namespace

Shellik& kind::Sinkhole(Object& root) {
    return root.Add<bltSinkhole>();
}
