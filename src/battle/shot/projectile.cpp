/*
 * The life that all shells share, from the shot to their removal. `Shot` stores the damage, and
 * `Begin` takes a hold, copies the origin and calls `Fired`. From then on `FrameStep` watches for
 * shells that are lost or live too long, while the contact methods count bounces, explode the
 * shell or notice that it has come to rest. Most endings go through `Finish`, which stops and
 * hides the shell before it is destroyed; a lost one turns its damage into rage instead.
 * `explided` and `destroyed` keep an ending from happening twice.
 */
#include "battle/shot/projectile.h"

#include "battle/field/terrain/terrain_manager.h"
#include "core/state/shared_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/restart.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/image.h"
#include "ui/sound/sfx_manager.h"

namespace {

constexpr float kFieldTop = 2500;
constexpr float kFieldBottom = -100;
constexpr float kFieldMargin = 10;
constexpr float kRestSeconds = 0.1f;
// A shell that is stuck somewhere must not hold up the turn for ever.
constexpr float kLongestLife = 20;
constexpr float kLostSeconds = 1;
constexpr float kTrailFadeSeconds = 1.2f;

const ResetOnRestart reset(Shellik::ResetForBattle);

}  // namespace

void Shellik::ResetForBattle() {
    BulletCount = 0;
    newRageValue.clear();
    explosions.clear();
}

void Shellik::AddRage(const std::string& shooterId, float rage) {
    // Rage counts only for shooters who already have an entry; for others it is dropped.
    if (const auto entry = newRageValue.find(shooterId); entry != newRageValue.end()) entry->second += ToInt(rage);
}

Vec2 Shellik::LaunchForce(Vec2 direction, float factor) {
    return direction * static_cast<float>(SharedInfo::settings.BulletShotPower.Get()) * factor;
}

void Shellik::Shot(Vec2 force, const ShotOrigin& origin, float damage) {
    // The damage is stored first, because `Begin` calls `Fired` at once.
    Damage = ToInt(damage);
    Begin(force, origin);
}

void Shellik::Shot(Vec2 force, const ShotOrigin& origin, std::vector<int> damages, int tankDamage) {
    Damages = std::move(damages);
    TankDamage = tankDamage;
    Begin(force, origin);
}

void Shellik::ShotSilently(Vec2 force, const ShotOrigin& origin, float damage, std::optional<Color> tint) {
    if (tint) {
        if (Light) Light->color = tint->WithAlpha(Light->color.a);
        for (const auto& system : Particles) system->startColor = *tint;
    }
    // Switched off before the sound has had its start, which is why this must be called on a fresh
    // shell.
    if (auto* sound = object().Get<AudioSource>()) sound->playOnStart = false;
    Shot(force, origin, damage);
}

void Shellik::Begin(Vec2 force, const ShotOrigin& origin) {
    // Kept until `Destroyed`, so it also covers the time between the hit and the removal.
    hold_.emplace();
    rg = object().Get<RigidBody>();
    _shotForce = force;
    _team = origin.team;
    playerId = origin.playerId;
    rageMultiplier = origin.rageMultiplier;
    penetrate = origin.penetrate;
    startTime = Time::Now();
    // A shot straight up counts as going right.
    startDirection = force.x >= 0 ? 1 : -1;
    if (SeeForward) {
        object().SetRotation(force.Degrees());
        if (look) look->scale.y *= static_cast<float>(startDirection);  // so that it does not fly on its back
    }
    Fired();
}

int Shellik::PartDamage(int index) const {
    return DamageEntry(Damages, index);
}

void Shellik::Launch() {
    rg = object().Get<RigidBody>();
    if (!rg) return;
    // `Begin` only stores the force; the body gets it here.
    rg->AddForce(_shotForce);
    rg->angularVelocity = launchAngularVelocity;
}

void Shellik::PhysicsStep() {
    if (SeeForward && !explided) FaceVelocity();
}

void Shellik::FaceVelocity() {
    // Without velocity there is no direction, so the shell keeps the one it had.
    if (rg && rg->velocity != Vec2{}) object().SetRotation(rg->velocity.Degrees());
}

void Shellik::FrameStep() {
    age_ += Time::Delta();
    // A lost shell lives for another second, still out of the field. `destroyed` keeps it from
    // being lost again in each of those frames.
    if (destroyed || (!IsOutOfField() && age_ < kLongestLife)) return;
    destroyed = true;
    Lost();
}

void Shellik::LateFrameStep() {
    ApplyCraters();
}

bool Shellik::IsOutOfField() const {
    const Vec2 at = Position();
    return at.y > kFieldTop || at.y < kFieldBottom || at.x < -kFieldMargin ||
           at.x > static_cast<float>(TerrainManager::mapWidth) + kFieldMargin;
}

void Shellik::Lost() {
    OverlapGameSound("whoosh");
    WasteDamage();
    DestroyAfter(kLostSeconds);
}

void Shellik::WasteDamage() const {
    int ofParts = 0;
    // Parts of 10, 20 and 30 with a bonus of 10 get 3 each and make 69. An empty list never
    // reaches the division.
    for (const int part : Damages) ofParts += part + TankDamage / Count(Damages);
    // A shell shot with a single damage has no parts, so the second figure counts for it. At a
    // multiplier of 0.5, 69 wasted damage is 34.5 rage before `ToInt`.
    AddRage(playerId, rageMultiplier * static_cast<float>(std::max(ofParts, Damage + TankDamage)));
}

void Shellik::Contact(const Collision& hit) {
    // Noted before the early return, so that ground contact is timed even when the touch does not
    // count as a hit.
    NoteGroundContact(hit);
    if (explided || !CountsAsHit(hit.collider)) return;
    if (CountBounce()) {
        // Set before `explode`, so that a contact during the blast finds the shell spent.
        explided = true;
        explode(hit.point, false);
        Finish();
    } else if (ExplodeEveryBounce) {
        // The shell is not spent yet and flies on.
        explode(hit.point, false);
    } else {
        OverlapGameSound("bounce");
    }
}

bool Shellik::IsFirstHit(const Collision& hit) {
    if (explided || !CountsAsHit(hit.collider)) return false;
    // Asking uses up the hit: a second call returns false.
    explided = true;
    return true;
}

void Shellik::NoteGroundContact(const Collision& hit) {
    if (IsTerrain(hit.collider)) CollisionEnterStartTime = Time::Now();
}

void Shellik::ContactStay(const Collision& hit) {
    // 0 means that the shell is not on the ground.
    if (CollisionEnterStartTime <= 0 || Time::Now() - CollisionEnterStartTime <= kRestSeconds) return;
    if (!IsTerrain(hit.collider)) return;
    // Cleared first, so that one landing is reported once, even if an override of `Rested` keeps
    // the shell.
    CollisionEnterStartTime = 0;
    Rested();
}

void Shellik::ContactEnd(const Collision& hit) {
    if (IsTerrain(hit.collider)) CollisionEnterStartTime = 0;
}

void Shellik::Rested() {
    Finish(0);
}

void Shellik::StopDead() {
    if (rg) rg->Halt();
    // A stopped shell stays in the scene for a while, and must not touch anything in that time.
    for (Collider* collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void Shellik::Vanish() {
    if (look) look->SetActive(false);
    if (!trail) return;
    for (ParticleSystem* system : trail->GetAllInChildren<ParticleSystem>()) system->Stop();
    // As a child the trail would vanish with the shell. Under the shell's parent, at the same
    // place, it has 1.2 seconds to fade.
    trail->SetParent(*object().parent(), Object::Keep::WorldPlace);
    trail->Destroy(kTrailFadeSeconds);
    // A second call then leaves the trail alone.
    trail = nullptr;
}

void Shellik::Finish(float seconds) {
    StopDead();
    Vanish();
    DestroyAfter(seconds);
}

void Shellik::Destroyed() {
    hold_.reset();
}
