/*
 * The first hit stops and hides the shell, then starts a sequence of blasts level with the landing
 * point. A running counter gives each blast the next share of the damage list.
 */
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Carves a trench: pairs of blasts run out to both sides of where it lands, and back.
class bltSinkhole final : public Shellik {
    static constexpr float kReaches[] = {25, 50, 75, 100, 75, 50, 25};
    // One blast in the centre and two for each of the seven reaches: 1 + 7 * 2 = 15. Change it
    // together with kReaches and the row's damages.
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
        // No pause follows the centre blast, so the first pair goes off with it.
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

using namespace hue;

// clang-format off
const WeaponEntry sinkhole{{
    .id = 9,
    .damages = 15,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {9, {kind::Of<bltSinkhole>, {"cone", Trail::Smoke, Orange}, {Blast::Dirt, 36, 28},
             {.radius = 8, .spin = -360}, {Muzzle::Cannon, "shotMortar"}}},
    },
}};
// clang-format on

}  // namespace
