#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"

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

}  // namespace

Shellik& kind::Arrow(Object& root) {
    auto& arrow = root.Add<bltArrow>();
    arrow.impactPref = BuildStuckArrow;
    return arrow;
}
