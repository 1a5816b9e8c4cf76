/*
 * Plants a growing palm where the shell lands and has its crown throw five coconuts that do the
 * harm. `bltPalm` hands its origin and damages to a `PalmPart`, which climbs from the hit and
 * fires the coconuts at full height. The tree on screen is a separate effect that keeps time with
 * that climb through the shared height and speed.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kHeight = 120;
constexpr float kGrowthSpeed = 200;

struct Coconut {
    float direction;
    float factor;  // of the full launch force
};

// A fan over the lower half, from left through straight down to right, with the least force
// straight down.
constexpr Coconut kCoconuts[] = {{180, 0.25f}, {225, 1.f / 6}, {270, 0.125f}, {315, 1.f / 6}, {0, 0.25f}};
constexpr Color kCoconutTint{1, 0, 1, 1};

// The tip of the growing palm. At its full height it throws the coconuts.
class PalmPart final : public Component {
public:
    ShotOrigin origin;
    std::vector<int> Damages;
    int _tankDamage = 0;

private:
    void Launch() override { pos = object().Position(); }

    void FrameStep() override {
        object().SetPosition(object().Position() + Vec2{0, kGrowthSpeed * Time::Delta()});
        // A frame seldom ends exactly at the full height: with steps of 14 it goes off at 126, so
        // `explode` works out the crown from `pos` and not from where the tip is.
        if (object().Position().y - pos.y <= kHeight) return;
        explode();
        PlayGameSound("ClusterExplosion");
        DestroyAfter(0);
    }

    void explode() {
        const Vec2 crown = pos + Vec2{0, kHeight};
        Instantiate(PopEffect(18, hue::Green), crown);
        for (int i = 0; i < Count(kCoconuts); ++i) {
            const Vec2 force = Shellik::LaunchForce(Vec2::FromDegrees(kCoconuts[i].direction), kCoconuts[i].factor);
            // Whole-number division: a tank damage of 52 adds 10 to each coconut.
            const auto damage = static_cast<float>(DamageEntry(Damages, i) + _tankDamage / Count(kCoconuts));
            Instantiate<Shellik>(ShellTemplate(PartOf(15)), crown).ShotSilently(force, origin, damage, kCoconutTint);
        }
    }

    Vec2 pos;
    // The shell goes 0.3 s after its hit, but the climb takes 120 / 200 = 0.6 s. This keeps the
    // Shot phase open until the coconuts, fired before the tip goes, count for themselves.
    ShotHold hold_;
};

// Does no harm itself: it plants the palm.
class bltPalm final : public Shellik {
    void Contact(const Collision& hit) override {
        if (!IsFirstHit(hit)) return;
        PlayGameSound("ClusterExplosion");
        ShowEffect(particle, Position());
        auto& tip = Instantiate<PalmPart>([](Object& root) { root.Add<PalmPart>(); }, Position());
        tip.origin = Origin();
        tip.Damages = Damages;
        tip._tankDamage = TankDamage;
        Finish();
    }
};

// The tree that is seen: it shoots up with the tip, shakes its coconuts off and fades.
void BuildTree(Object& root) {
    // Grown at 0.6 s, when the coconuts fly. The next scale key is fixed at 0.75 s, so a taller or
    // slower palm must still be grown before then.
    constexpr float kGrown = kHeight / kGrowthSpeed, kGone = 2;
    BeginEffect(root, "grow", kGone);
    Object& tree = root.AddChild("tree").Sorted(layer::Shells, -2).Scaled(0);
    auto& picture = tree.Add<Image>("shells/palm");
    root.Add<Animator>().State(
        "Grow", Clip(kGone)
                    .ScaleXY(tree, {{0, {0.3f, 0}}, {kGrown, {0.9f, 1.05f}}, {0.75f, {1.12f, 0.94f}}, {0.95f, {1, 1}}})
                    .Rotation(tree, {{kGrown, 0}, {0.8f, 6, Ease::OutQuad}, {1.15f, -4, Ease::InOutSine}, {1.6f, 0}})
                    .Alpha(picture, {{1.6f, 1}, {kGone, 0}}));
}

Shellik& Palm(Object& root) {
    auto& shell = root.Add<bltPalm>();
    shell.particle = BuildTree;
    return shell;
}

using namespace hue;

// clang-format off
const WeaponEntry palm{{
    .id = 15,
    .damages = 5,
    .traits = {.splash = true, .spendsList = true, .notAgainstExperts = true},
    .templates = {
        {15, {Palm, {"sprout", Trail::Streak, Green}, {Blast::None, 0, 0},
              {.radius = 9, .seeForward = true}, {Muzzle::Puff, "shotThrow"}}},
        {PartOf(15), {kind::Plain, {"coconut", Trail::Sparks, Amber}, {Blast::Fire, 54, 18},
                      {.radius = 6, .spin = 360}}},
    },
}};
// clang-format on

}  // namespace
