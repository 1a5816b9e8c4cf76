/*
 * Takes a shell out of the physics when it lands, moves it along the terrain line by script and
 * ends it with a blast. Until landing, hits come through Contact; afterwards the collider is a
 * trigger, so they come through TriggerEnter, while FrameStep counts life down and calls Roll.
 * Both hit handlers check explided, which explode2 sets. AddRollingEffects must have run before
 * the landing, because StartRolling switches on the object that it makes.
 */
#include "battle/weapons/rolling/rolling_shell.h"

#include "battle/field/layers.h"
#include "battle/field/terrain/ground_segment.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/shot/effects/effect.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"

namespace {

constexpr float kPace = 1000;  // divided by the length of the stretch: 100 units a second on level ground
constexpr float kDegreesToDoubleSpeed = 75;
constexpr float kSpinDegreesPerSecond = 360;
constexpr float kLoopVolume = 0.6f;

bool StopsARoller(const Collider& other) {
    return IsTank(other) || IsShield(other);
}

}  // namespace

void RollingShell::AddRollingEffects(const char* loop) {
    // Needs the "look" child, which BuildShell adds before it runs the kind's builder.
    activeAudio = object().Find("look")->AddChild("rolling").Hidden();
    if (loop) {
        auto& sound = activeAudio->Add<AudioSource>(loop);
        sound.loop = true;
        sound.volume = kLoopVolume;
    }
    AddParticles(activeAudio->Sorted(layer::Shells, -1), {.sprite = "fx/smoke",
                                                          .rate = 22,
                                                          .bursts = {{0, 3}},
                                                          .loop = true,
                                                          .lifetime = {0.35f, 0.6f},
                                                          .speed = {10, 40},
                                                          .size = {14, 24},
                                                          .rotation = {0, 360},
                                                          .gravity = {0, -50},
                                                          .startColors = {hue::Sand, hue::White},
                                                          .sizeOverLife = {0.6f, 1, 1.2f},
                                                          .alphaOverLife = {0.8f, 0.5f, 0}});
}

// A tank or shield struck in flight sets off the blast at once, without any rolling.
void RollingShell::Contact(const Collision& hit) {
    if (explided) return;
    if (IsTerrain(hit.collider)) StartRolling();
    if (StopsARoller(hit.collider)) explode2(BlastPoint(hit));
}

void RollingShell::TriggerEnter(Collider& other) {
    if (!explided && StopsARoller(other)) explode2(Position());
}

void RollingShell::StartRolling() {
    // A null body also marks a shell that is rolling already, so a second landing changes nothing.
    if (!rg) return;
    rg->Halt();
    rg->Remove();
    rg = nullptr;
    isMoving = true;
    object().Require<CircleCollider>().isTrigger = true;
    activeAudio->SetActive(true);
}

// Once it has left the field it is written off as wasted, so it rolls, throws and blasts no more out there.
void RollingShell::FrameStep() {
    if (isMoving && !destroyed) {
        life -= Time::Delta();
        // Flight uses up none of life. The return skips the base step on the frame of a timed
        // blast.
        if (life <= 0) return explode2(Position());
        Roll();
    }
    Shellik::FrameStep();
}

float RollingShell::GroundAngle(float x) {
    const auto under = SegmentsUnder(TerrainManager::vertices, x);
    // Counts as level beyond the ends of the ground.
    return under.empty() ? 0 : under.back().Direction();
}

// Ground that falls to the right is fast in both directions.
float RollingShell::Advance(float x, float fallbackLength) const {
    const float angle = GroundAngle(x);
    // At 315 degrees the boost is 1 + 45 / 75 = 1.6. A stretch 14.14 long then gives 1000 * 1.6 /
    // 14.14, about 113 units a second along x, against 100 on a level stretch of 10.
    const float boost = angle > 270 ? 1 + (360 - angle) / kDegreesToDoubleSpeed : 1;
    const auto under = SegmentsUnder(TerrainManager::vertices, x);
    const float length = under.empty() ? fallbackLength : under.front().Length();
    return x + Time::Delta() * kPace * boost / length * static_cast<float>(direction);
}

void RollingShell::FollowGround() {
    const float x = Advance(Position().x);
    const auto ground = HeightAt(TerrainManager::vertices, x);
    // With no ground below, it keeps its height and only x changes.
    object().SetPosition({x, ground ? *ground + RideHeight() : Position().y});
}

void RollingShell::Spin(Object& wheel) const {
    // Angles grow counter-clockwise, so rolling right has to subtract.
    wheel.SetLocalRotation(wheel.LocalRotation() -
                           kSpinDegreesPerSecond * static_cast<float>(direction) * Time::Delta());
}

void RollingShell::Lost() {
    Vanish();
    Shellik::Lost();
}

void RollingShell::explode2(Vec2 point) {
    isMoving = false;
    explided = true;
    explode(point, false);
    Finish(lingerSeconds);
}
