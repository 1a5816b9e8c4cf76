#include "battle/shot/effects/effect.h"
#include "battle/weapons/clusters/scatter_grenade.h"
#include "battle/weapons/kinds.h"
#include "battle/weapons/weapon_table.h"

namespace {

// All its damage is in its own blast. The five stars that fly out of it are for show.
class PotMancer final : public ScatterGrenade {
    static constexpr float kPause = 0.1f;

    Sequence ShotParts() override {
        BlastAfterDelay(PartDamage(0) + TankDamage);
        for (int i = 0; i < kParts; ++i) ThrowPart(i, 0);
        co_await Seconds(kPause);
        DestroyAfter(kLingerSeconds);
    }
};

using PotMancerPart = TouchyShell;

void BuildShattering(Object& root) {
    BeginEffect(root, "split");
    AddParticles(root, {.sprite = "fx/glow",
                        .bursts = {{0, 1}},
                        .lifetime = 0.3f,
                        .size = 150,
                        .startColors = {hue::Violet},
                        .sizeOverLife = {0.4f, 1}});
    AddParticles(root, {.sprite = "shells/potsherd",
                        .bursts = {{0, 9}},
                        .lifetime = {0.6f, 0.9f},
                        .speed = {160, 320},
                        .size = {12, 22},
                        .rotation = {0, 360},
                        .spin = {-500, 500},
                        .spread = 170,
                        .gravity = {0, -700}});
}

Shellik& MagicPot(Object& root) {
    auto& pot = root.Add<PotMancer>();
    pot.plasmaGrenadePart = ShellTemplate(PartOf(56));
    pot.particle = BuildShattering;
    pot.shockColor = hue::Violet;
    pot.shockSt = 0.4f;
    pot.delay = 0.15f;  // the pot is gone 0.4 s after its hit, and must have dug its crater by then
    return pot;
}

using namespace hue;

// clang-format off
const WeaponEntry magicPot{{
    .id = 56,
    .traits = {.spendsList = true},
    .templates = {
        {56, {MagicPot, {"pot", Trail::Sparkle, Violet, 56}, {Blast::Magic, 70, 30},
              {.radius = 10, .seeForward = true}, {Muzzle::Magic, "shotMagic"}}},
        {PartOf(56), {kind::Of<PotMancerPart>, {"pot_star", Trail::Sparkle, Pink, 40}, {Blast::Firework, 22, 0},
                      {.radius = 4, .spin = 1000}}},
    },
}};
// clang-format on

}  // namespace
