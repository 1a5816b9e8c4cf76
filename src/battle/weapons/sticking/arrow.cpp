#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Sticks in the first thing it strikes, and digs as deep as its blast is wide.
class bltArrow final : public Shellik {
    static constexpr float kStuckSeconds = 0.1f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        const Vec2 tip = Position();
        Tremble();
        HurtAround(tip, radius, Damage).object().SetRotation(object().Rotation());
        ShowEffect(explosionParticlePrefab, tip);
        QueueCrater(tip, radius);
        Finish(kStuckSeconds);
    }
};

// The shaft is still seen for a moment, the way it struck.
void BuildStuckArrow(Object& root) {
    ImpactArea(hue::White)(root);
    AddParticles(root, {.sprite = "shells/arrow",
                        .bursts = {{0, 1}},
                        .lifetime = 0.6f,
                        .size = 64,
                        .alphaOverLife = {1, 1, 1, 0},
                        .space = ParticleSpace::Local});
}

Shellik& Arrow(Object& root) {
    auto& arrow = root.Add<bltArrow>();
    arrow.impactPref = BuildStuckArrow;
    return arrow;
}

using namespace hue;

// clang-format off
const WeaponEntry arrow{{
    .id = 12,
    .templates = {
        {12, {Arrow, {"arrow", Trail::Streak, White}, {Blast::Fire, 36, 36},
              {.radius = 4, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
    },
}};
// clang-format on

}  // namespace
