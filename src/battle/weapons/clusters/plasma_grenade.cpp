/*
 * Runs one timed sequence that sets off the grenade's own blast and throws five orbs. The damage
 * is cut into six parts, entry 0 for the grenade and entries 1 to 5 for the orbs in order. An orb
 * is a plain `FuseShell`, so it ignores what it touches and its `lifeTime` decides when it blasts.
 */
#include "battle/shot/effects/effect.h"
#include "battle/weapons/clusters/scatter_grenade.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Spreads its damage over its own blast and those of five orbs, which it throws one after the other.
class PlasmaGrenade final : public ScatterGrenade {
    static constexpr float kFirstThrowSeconds = 0.55f;
    // The wait after each throw: the orbs leave at about 0.55, 0.56, 0.58, 0.59 and 0.605 s, and
    // the last wait just delays the removal.
    static constexpr float kPauses[kParts] = {0.01f, 0.02f, 0.01f, 0.015f, 0.1f};

    Sequence ShotParts() override {
        // Six shares, in whole numbers: a tank damage of 100 adds 16 here and 16 to each orb.
        BlastAfterDelay(PartDamage(0, kParts + 1));
        co_await Seconds(kFirstThrowSeconds);
        for (int i = 0; i < kParts; ++i) {
            ThrowPart(i, PartDamage(i + 1, kParts + 1));
            co_await Seconds(kPauses[i]);
        }
        DestroyAfter(kLingerSeconds);
    }
};

using PlasmaGrenadeParts = FuseShell;

// Rings of light are sucked into the grenade.
void BuildCharging(Object& root) {
    BeginEffect(root, "charge", 0.6f);
    // The rings shrink to a tenth of their size, which looks like a pull inwards. The last is gone
    // by 0.3 + 0.25 = 0.55 s, within the effect's 0.6 s.
    AddParticles(root, {.sprite = "fx/ring",
                        .rate = 12,
                        .duration = 0.3f,
                        .lifetime = 0.25f,
                        .size = 190,
                        .startColors = {hue::Cyan, hue::White},
                        .sizeOverLife = {1, 0.1f},
                        .alphaOverLife = {0, 1, 1}});
    AddParticles(root, {.sprite = "fx/glow",
                        .bursts = {{0, 1}},
                        .lifetime = 0.5f,
                        .size = 150,
                        .startColors = {hue::Cyan},
                        .sizeOverLife = {0.2f, 1},
                        .alphaOverLife = {0.4f, 1}});
}

Shellik& Plasma(Object& root) {
    auto& grenade = root.Add<PlasmaGrenade>();
    grenade.plasmaGrenadePart = ShellTemplate(PartOf(66));
    grenade.particle = BuildCharging;
    grenade.shockColor = hue::Cyan;
    grenade.shockSt = 0.4f;
    return grenade;
}

Shellik& PlasmaOrb(Object& root) {
    auto& orb = root.Add<PlasmaGrenadeParts>();
    orb.lifeTime = 1.45f;  // about when it comes down, before it can roll away
    return orb;
}

using namespace hue;

// clang-format off
const WeaponEntry plasmaGrenade{{
    .id = 66,
    .damages = 6,
    .traits = {.spendsList = true},
    .templates = {
        {66, {Plasma, {"plasma_grenade", Trail::Sparkle, Cyan, 60}, {Blast::Energy, 66, 28},
              {.radius = 9, .seeForward = true}, {Muzzle::Energy, "shotPlasma"}}},
        {PartOf(66), {PlasmaOrb, {"plasma_orb", Trail::Ribbon, Cyan, 46}, {Blast::Energy, 54, 14},
                      {.radius = 5, .bounciness = 0.3f, .friction = 1, .angularDrag = 4, .spin = 1000}}},
    },
}};
// clang-format on

}  // namespace
