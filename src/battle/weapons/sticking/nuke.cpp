/*
 * Registers weapon 50, a shell that stops at its first hit, swells for half a second and bursts
 * into a mushroom cloud. DelayedBlast handles the contact, sets up the delayed damage and starts
 * Strike. Strike shows the cloud effect at once but waits before it shocks the camera and queues
 * the crater. The billows and the blast inside the effect are held back by the same half second,
 * so the burst is seen when the damage falls.
 */
#include "battle/field/battle_camera.h"
#include "battle/shot/effects/blasts.h"
#include "battle/shot/effects/effect.h"
#include "battle/shot/launcher.h"
#include "battle/weapons/sticking/delayed_blast.h"
#include "battle/weapons/weapon_table.h"

namespace {

// Swells into a ball of light where it lands, then blinds the whole field.
class bltNuke final : public DelayedBlast {
    static constexpr Color kFlash{1, 0.57f, 0};
    static constexpr float kFlashStrength = 100;

    // The effect starts before the wait because its first half second is the swelling light. What
    // follows the wait still reads members of the shell, so it relies on the base class keeping
    // the object for kLingerSeconds beyond the delay.
    Sequence Strike(Vec2 point) override {
        Vanish();
        ShowEffect(explosionParticlePrefab, point);
        co_await Seconds(delay);
        // There may be no camera shock to call on; the crater is queued all the same.
        if (CameraShock::instance) CameraShock::instance->Shock2(kFlashStrength, kFlash);
        QueueCrater(point, takhrib);
    }
};

// Has to equal DelayedBlast::delay, which is protected and so out of reach of the free functions
// below. If one changes alone, the visible burst and the damage drift apart.
constexpr float kSwellSeconds = 0.5f;

// Both layers start without a delay and live 0.7 and 0.8 s, so they outlast the swelling and cover
// the moment when the billows appear.
void AddSwellingLight(Object& root) {
    AddParticles(root, {.sprite = "fx/rays",
                        .bursts = {{0, 1}},
                        .lifetime = 0.7f,
                        .size = 620,
                        .spin = 120,
                        .startColors = {hue::Yellow},
                        .sizeOverLife = {0.1f, 0.7f, 1}});
    AddParticles(root, {.sprite = "fx/blast",
                        .bursts = {{0, 2}},
                        .lifetime = 0.8f,
                        .size = 440,
                        .sizeOverLife = {0.1f, 0.55f, 0.9f, 1},
                        .alphaOverLife = {1, 1, 1, 0}});
}

// Puffs that are born white-hot when the light bursts, and cool to soot.
ParticleSystem& AddBillows(Object& root, ParticleSettings settings) {
    // The fields set here replace whatever the caller passed in them. Callers choose only the
    // emission: amount, speed, size, shape and drag.
    settings.sprite = "fx/smoke";
    settings.delay = kSwellSeconds;
    settings.rotation = {0, 360};
    settings.spin = {-40, 40};
    settings.sizeOverLife = {0.5f, 1, 1.1f, 1.15f, 1.2f};
    settings.colorOverLife = {hue::Yellow, hue::Amber, hue::Orange, hue::Red, hue::Soot, hue::Soot};
    settings.alphaOverLife = {1, 1, 1, 1, 0.9f, 0};
    return AddParticles(root, std::move(settings));
}

void BuildMushroomCloud(Object& root) {
    // Five seconds leave room for every billow: the last of the stem is born at 0.5 + 0.9 s and
    // lives up to 1.7 s, so it is gone by about 3.1 s.
    BeginEffect(root, "blastHuge", 5);
    AddSwellingLight(root);
    Object& blast = root.AddChild("blast");
    AddBlast(blast, Blast::Fire, 120);
    // The blast has a child object of its own so that this loop delays its layers alone. Run on
    // the root, it would also hold back the swelling light.
    for (ParticleSystem* layer : blast.GetAllInChildren<ParticleSystem>()) layer->settings.delay = kSwellSeconds;

    // The stem, the skirt along the ground, and the cap.
    AddBillows(root, {.rate = 45,
                      .duration = 0.9f,
                      .lifetime = {1.3f, 1.7f},
                      .speed = {120, 520},
                      .size = {50, 70},
                      .shape = EmitterShape::Box,
                      .extent = {34, 10},
                      .spread = 6,
                      .drag = 2.2f})
        .object()
        .At(0, -50);
    // One burst of eight puffs to the right (0 degrees) and one to the left (180).
    for (const float side : {0.f, 180.f}) {
        AddBillows(root, {.bursts = {{0, 8}},
                          .lifetime = {1.1f, 1.7f},
                          .speed = {80, 520},
                          .size = {45, 75},
                          .direction = side,
                          .spread = 12,
                          .drag = 2.6f});
    }
    AddBillows(root, {.bursts = {{0, 34}},
                      .lifetime = {1.8f, 2.3f},
                      .speed = {470, 600},
                      .size = {75, 115},
                      .shape = EmitterShape::Box,
                      .extent = {60, 10},
                      .spread = 46,
                      .drag = 2.3f});
}

Shellik& Nuke(Object& root) {
    auto& nuke = root.Add<bltNuke>();
    nuke.explosionParticlePrefab = BuildMushroomCloud;
    return nuke;
}

using namespace hue;

// clang-format off
const WeaponEntry nuke{{
    .id = 50,
    .fire = [](Shooter& shooter) { shooter.Start(shooter.ShootNuke()); },
    .traits = {.botReserve = 5},
    .templates = {
        {50, {Nuke, {"nuke", Trail::Smoke, Orange, 70}, {Blast::Fire, 160, 95},
              {.radius = 11, .seeForward = true}, {Muzzle::Heavy, "shotHeavy"}}},
    },
}};
// clang-format on

}  // namespace
