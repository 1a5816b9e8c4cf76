/*
 * Builds a shell that carries a hidden blossom, scaled to nothing until it lands. The first hit
 * stops the shell and plays the opening animation, and then a sequence removes each petal as a
 * blast goes off in its direction. Drawing and blasts share PetalDirection and the petal index, so
 * they stay matched.
 */
#include "battle/field/layers.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr int kPetals = 10;
constexpr float kBloomSeconds = 0.8f;

// The first points straight down, and the others follow clockwise.
float PetalDirection(int index) {
    // Steps are 36 degrees: petal 1 points to -126, down and to the left, and petal 5 to -270,
    // straight up.
    return -90 - static_cast<float>(index) * 360 / kPetals;
}

// Blooms where it lands, and then its petals blow up one by one.
class bltFlower final : public Shellik {
public:
    Ref<Animator> anim;
    std::vector<Ref<Object>> petals;

private:
    static constexpr float r = 46;  // from its heart to each blast
    static constexpr float kPause = 0.15f;

    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        StopDead();
        Vanish();
        Start(Bloom());
    }

    Sequence Bloom() {
        // The shell may have landed at a tilt, and the petals turn with it. The blast offsets do
        // not, so the blossom must stand upright for the two to line up.
        object().SetRotation(0);
        anim->Play("bltFlower");
        OverlapGameSound("grow");
        co_await Seconds(kBloomSeconds);
        for (int i = 0; i < kPetals; ++i) {
            petals[i]->SetActive(false);
            ExplodeUnmarked(Position() + Vec2::FromDegrees(PetalDirection(i)) * r, PartDamage(i, kPetals));
            co_await Seconds(kPause);
        }
        DestroyAfter(0);
    }
};

Clip Unfolding(Object& piece) {
    return Clip(0.35f).Scale(piece, {{0, 0}, {0.35f, 1, Ease::OutBack}});
}

Shellik& Flower(Object& root) {
    constexpr float kPetalLag = 0.045f;
    auto& flower = root.Add<bltFlower>();
    Object& blossom = root.AddChild("blossom").Sorted(layer::Effects, 1);
    Clip bloom(kBloomSeconds);
    for (int i = 0; i < kPetals; ++i) {
        Object& petal = blossom.AddChild("petal").Rotated(PetalDirection(i)).Scaled(0);
        petal.Add<Image>("shells/petal");
        // The last petal starts at 9 * 0.045 = 0.405 seconds and is open at 0.755, just inside the
        // 0.8 that Bloom waits. More petals or a longer lag need a longer bloom.
        bloom.With(Unfolding(petal), static_cast<float>(i) * kPetalLag);
        flower.petals.emplace_back(petal);
    }
    Object& heart = blossom.AddChild("heart").Scaled(0);
    heart.Add<Image>("shells/flower_heart");
    flower.anim = blossom.Add<Animator>();
    flower.anim->State("Bud").State("bltFlower", bloom.With(Unfolding(heart)));
    return flower;
}

using namespace hue;

// clang-format off
const WeaponEntry blossom{{
    .id = 21,
    .damages = 10,
    .traits = {.splash = true, .spendsList = true},
    .templates = {
        {21, {Flower, {"bud", Trail::Sparkle, Pink, 44}, {Blast::Magic, 40, 14},
              {.radius = 8, .seeForward = true}, {Muzzle::Magic, "shotMagic"}}},
    },
}};
// clang-format on

}  // namespace
