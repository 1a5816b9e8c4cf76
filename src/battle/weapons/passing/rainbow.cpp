#include "battle/shot/effects/blasts.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"

namespace {

// One band of the rainbow. It sails through the ground and its own tank, and blasts only on an opponent.
class bltRainbow final : public Shellik {
    static constexpr float kBandWidth = 21;  // the bands leave 20 apart, and must touch
    static constexpr float kBandSeconds = 1.1f;

    void Fired() override {
        const Color colour = Light->color.WithAlpha(1);
        explosionParticlePrefab = BlastEffect(Blast::Magic, static_cast<float>(radius), colour);
        auto& band = *trail->GetInChildren<TrailRenderer>();
        band.color = Lerp(colour, Color{}, 0.2f).WithAlpha(0.85f);
        band.SetWidth(kBandWidth);
        band.seconds = kBandSeconds;
    }

    void TriggerEnter(Collider& other) override {
        if (explided || !IsOpponentOf(playerId, other)) return;
        explided = true;
        explode(Position(), false);
        Finish();
    }
};

Shellik& Rainbow(Object& root) {
    root.Find("look")->AddChild("head").Sized(30, 30).Add<Image>("fx/spark");
    return root.Add<bltRainbow>();
}

using namespace hue;

// clang-format off
const WeaponEntry rainbow{{
    .id = 18,
    .fire = [](Shooter& shooter) { shooter.ShootRainbow(); },
    .damages = 6,
    .traits = {.ghost = true},
    .templates = {
        {18, {Rainbow, {nullptr, Trail::Sparkle, White, 46}, {Blast::Magic, 30, 6},
              {.radius = 8, .trigger = true}, {Muzzle::Magic}}},
    },
}};
// clang-format on

}  // namespace
