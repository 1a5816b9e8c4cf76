/*
 * Registers weapon 27, a beam that stays where it was fired: a thin line while it charges, then a
 * wide trigger box that blasts the tanks entering it. Fired lays out the whole timetable at once:
 * Ignite at 0.88 s, CountMiss at 1.2 s, the end at 1.7 s. The enabled flag of the box doubles as
 * the state from which FrameStep picks the width of the line. A touched tank sets the damaged
 * flag, which CountMiss reads later.
 */
#include "battle/shot/effects/effect.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kLength = 2000;
// Shared by the timer that switches the beam on and by the particles, so that sight and harm stay
// in step.
constexpr float kChargeSeconds = 0.88f;

// A thin sighting line while it charges, then a beam across the whole field that blasts every tank it touches.
class bltLaser2 final : public Shellik {
public:
    Ref<LineRenderer> lr;
    Ref<Collider> myCollider;

private:
    // Must lie between the ignition and the end of the beam. At 1.2 s the box has been on for 0.32
    // s, time enough for tanks in its way to be reported.
    static constexpr float kMissSeconds = 1.2f;
    static constexpr float kLifeSeconds = 1.7f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSightWidth = 5;
    static constexpr float kBeamWidth = 44;

    void Fired() override {
        // The box sits on this object and the line on its child, so one rotation aims both.
        object().SetRotation(launchAngle);
        Invoke("Ignite", kChargeSeconds, &bltLaser2::Ignite);
        Invoke("CountMiss", kMissSeconds, &bltLaser2::CountMiss);
        DestroyAfter(kLifeSeconds);
    }

    void Ignite() {
        myCollider->SetEnabled(true);
        OverlapGameSound("shotLaser");
    }

    void CountMiss() {
        // Any tank touched by now, blasted or not, keeps the shot from counting as wasted.
        if (!damaged) WasteDamage();
    }

    void TriggerEnter(Collider& other) override {
        if (!IsTank(other)) return;
        damaged = true;
        // The blast goes off at the tank, since the beam's own position is back at its starting
        // end.
        explode(other.object().Position(), penetrate);
    }

    // A solid beam is stopped by a tank, and does it no harm.
    void Contact(const Collision& hit) override {
        if (!IsTank(hit.collider)) return;
        // Set here too, so that a beam stopped by a tank is not counted as a miss.
        damaged = true;
        StopDead();
    }

    void FrameStep() override {
        const float age = Time::Now() - startTime;
        // Swings between 0.82 and 1.18, about eleven times a second.
        const float flicker = 1 + 0.18f * std::sin(age * 70);
        // The lit beam keeps its full 44 until 1.4 s, then narrows to nothing at 1.7 s: at 1.55 s,
        // 0.15 / 0.3 leaves half, or 22. Before ignition the sight width applies.
        const float width =
            myCollider->IsEnabled() ? kBeamWidth * Clamp01((kLifeSeconds - age) / kFadeSeconds) : kSightWidth;
        lr->SetWidth(width * flicker);
    }

    bool damaged = false;
};

void AddEmitter(Object& look) {
    // The negative speed draws the streaks inward: in 0.25 s they cover 60 of the 64 units from
    // the ring to the middle.
    AddParticles(look, {.sprite = "fx/streak",
                        .rate = 50,
                        .duration = kChargeSeconds - 0.2f,
                        .lifetime = 0.25f,
                        .speed = -240,
                        .size = {14, 26},
                        .shape = EmitterShape::Ring,
                        .extent = {64, 0},
                        .startColors = {hue::Red, hue::White},
                        .alphaOverLife = {0, 1, 1},
                        .alignToVelocity = true});
    AddParticles(look, {.sprite = "fx/glow",
                        .bursts = {{0, 2}},
                        .lifetime = 1.7f,
                        .size = 120,
                        .startColors = {hue::Red},
                        .sizeOverLife = {0.2f, 0.45f, 1, 0.9f, 0.2f}});
    AddParticles(look, {.sprite = "fx/spark",
                        .bursts = {{0, 1}},
                        .lifetime = 1.7f,
                        .size = 64,
                        .spin = 400,
                        .sizeOverLife = {0.1f, 0.4f, 1, 0.9f, 0.1f}});
    // Centred halfway along the beam so that a box of kLength covers it from end to end. The delay
    // holds the embers back until ignition.
    AddParticles(look.AddChild("embers").At(kLength / 2, 0), {.sprite = "fx/spark",
                                                              .rate = 260,
                                                              .duration = 0.4f,
                                                              .delay = kChargeSeconds,
                                                              .lifetime = {0.2f, 0.4f},
                                                              .speed = {30, 110},
                                                              .size = {8, 18},
                                                              .shape = EmitterShape::Box,
                                                              .extent = {kLength, 10},
                                                              .startColors = {hue::Pink, hue::White}});
}

Shellik& LaserBeam(Object& root) {
    constexpr float kClearOfOwnTank = 30;
    constexpr float kThickness = 14;

    auto& beam = root.Add<bltLaser2>();
    root.Require<RigidBody>().kinematic = true;
    // The round collider is switched off so that the box alone detects tanks.
    root.Require<CircleCollider>().SetEnabled(false);
    // The box is 1970 long and centred at 1015, so it runs from 30 to 2000 and leaves the first 30
    // units, next to the firing tank, uncovered.
    beam.myCollider = root.Add<BoxCollider>(Vec2{kLength - kClearOfOwnTank, kThickness});
    beam.myCollider->offset = {(kLength + kClearOfOwnTank) / 2, 0};
    beam.myCollider->isTrigger = true;
    // Stays off until Ignite; enabled earlier, the sighting line would already do harm and be
    // drawn at beam width.
    beam.myCollider->SetEnabled(false);

    Object& look = *root.Find("look");
    beam.lr = look.Add<LineRenderer>();
    beam.lr->sprite = "shells/fx/beam";
    beam.lr->points = {{0, 0}, {kLength, 0}};
    AddEmitter(look);
    return beam;
}

using namespace hue;

// clang-format off
const WeaponEntry laserBeam{{
    .id = 27,
    .fire = [](Shooter& shooter) { shooter.ShootLaser(); },
    .traits = {.straight = true, .ghost = true, .piercesShields = true},
    .templates = {
        {27, {LaserBeam, {nullptr, Trail::None, Red}, {Blast::Energy, 46, 12},
              {.gravity = 0, .trigger = true}, {Muzzle::Energy, "charge"}}},
    },
}};
// clang-format on

}  // namespace
