/*
 * Registers weapon 64, a shell that starts to shine as it falls, sticks at its first hit and is
 * struck by lightning half a second later. FrameStep watches the velocity and lights the shine,
 * while DelayedBlast handles the hit and starts Strike. Thunder has to set objShine before the
 * first frame, because FrameStep uses it unchecked.
 */
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/weapons/sticking/delayed_blast.h"
#include "battle/weapons/weapon_table.h"
#include "engine/physics/rigid_body.h"

namespace {

// Charges up on its way down, and calls a bolt of lightning to where it sticks.
class BltThunder final : public DelayedBlast {
public:
    Ref<Object> objShine;

private:
    void FrameStep() override {
        // Negative y is downward. This only ever switches the shine on, so it stays lit when the
        // velocity drops to zero at the hit.
        if (rg->velocity.y < 0) objShine->SetActive(true);
        Shellik::FrameStep();
    }

    Sequence Strike(Vec2 point) override {
        // Puts the shell on the very point where the base class does its damage. It stays in view
        // through the wait and vanishes only as the bolt appears.
        object().SetPosition(point);
        co_await Seconds(delay);
        Vanish();
        ShowEffect(explosionParticlePrefab, point);
        QueueCrater(point, takhrib);
    }
};

Object& AddShine(Object& look) {
    Object& shine = look.AddChild("shine").Hidden();
    AddParticles(shine, {.sprite = "fx/glow",
                         .rate = 14,
                         .loop = true,
                         .lifetime = 0.2f,
                         .size = {60, 95},
                         .startColors = {hue::Yellow, hue::Cyan},
                         .alphaOverLife = {0.5f, 0},
                         .space = ParticleSpace::Local});
    // Local space makes the zaps travel with the falling shell instead of trailing behind it.
    AddParticles(shine, {.sprite = "shells/fx/zap",
                         .rate = 40,
                         .loop = true,
                         .lifetime = 0.12f,
                         .speed = 120,
                         .size = {14, 26},
                         .shape = EmitterShape::Ring,
                         .extent = {16, 0},
                         .alignToVelocity = true,
                         .space = ParticleSpace::Local});
    return shine;
}

void BuildLightning(Object& root) {
    BeginEffect(root, "blastElectric", 1.5f);
    // The second bolt comes at 0.12 s, halfway through the 0.24 s life of the first, so the two
    // overlap and the flash is over at 0.36 s.
    AddParticles(root, {.sprite = "shells/fx/lightning",
                        .bursts = {{0, 1}, {0.12f, 1}},
                        .lifetime = 0.24f,
                        .size = {130, 150},
                        .rotation = {-6, 6}});
    AddBlast(root, Blast::Electric, 62);
}

Shellik& Thunder(Object& root) {
    auto& thunder = root.Add<BltThunder>();
    root.Require<RigidBody>().freezeRotation = true;
    // The object must already have its "look" child, since the result of Find is dereferenced
    // directly.
    thunder.objShine = AddShine(*root.Find("look"));
    thunder.particle = PopEffect(20, hue::Cyan, "stick");
    thunder.explosionParticlePrefab = BuildLightning;
    return thunder;
}

using namespace hue;

// clang-format off
const WeaponEntry thunder{{
    .id = 64,
    .traits = {.botReserve = 6},
    .templates = {
        {64, {Thunder, {"storm_cloud", Trail::Sparks, Yellow}, {Blast::Electric, 62, 30},
              {.radius = 9}, {Muzzle::Energy, "shotElectric", "electricLoop"}}},
    },
}};
// clang-format on

}  // namespace
