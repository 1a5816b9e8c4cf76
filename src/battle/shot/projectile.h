#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/shot/contacts.h"
#include "battle/shot/explosion.h"
#include "engine/scene/object.h"

class Image;
class ParticleSystem;
class RigidBody;

// The base of everything that is fired. On its own it is the plain shell: it flies, bounces as often as its template
// says and blasts. A weapon overrides the hooks it needs and builds on the protected steps below.
class Shellik : public Component {
public:
    // The rage won in this turn, by player id. Shells only add to entries that the battle has made.
    static inline std::map<std::string, int> newRageValue;
    // The shells that are still under way. The Shot phase lasts until there are none.
    static inline int BulletCount = 0;
    static inline int nn = 0;  // numbers the impact objects
    static inline std::vector<expData> explosions;

    // Forgets the count, the rage and the craters of an earlier battle.
    static void ResetForBattle();
    // Digs the queued craters, re-seats the tanks and rebuilds the ground once. `traced` logs what each one changed.
    static void ApplyCraters(bool traced = false);
    // The camera shake of a blast.
    static void Tremble();
    static void AddRage(const std::string& shooterId, float rage);
    // The force that throws a shell in this direction; a factor of 1 is power 100.
    static Vec2 LaunchForce(Vec2 direction, float factor);

    // Exactly one of these starts a shell, right after it is made, and counts it.
    void Shot(Vec2 force, const ShotOrigin& origin, float damage);
    void Shot(Vec2 force, const ShotOrigin& origin, std::vector<int> damages, int tankDamage);
    // For one of many that leave together: without its firing sound, and tinted if a colour is given.
    void ShotSilently(Vec2 force, const ShotOrigin& origin, float damage, std::optional<Color> tint = {});

    Vec2 Position() const { return object().Position(); }

    // The template's values.
    int muzzleId = 0;
    int bounceCount = 1;  // counted contacts, the one that blasts included
    int radius = 0;
    int takhrib = 0;  // the size of the crater; below 0 it raises the ground
    bool ExplodeEveryBounce = false;
    bool SeeForward = false;
    float launchAngularVelocity = 0;
    Template impactPref;               // carries the `CircleEfficient`
    Template particle;                 // shown at the hit
    Template explosionParticlePrefab;  // the blast; like every effect it removes itself
    Template trainTrackObject;         // the crater mark
    Ref<Object> look;                  // what is seen of the shell; hidden when it is spent
    Ref<Object> trail;                 // left behind to fade when it is spent
    Ref<Image> Light;
    std::vector<Ref<ParticleSystem>> Particles;

    // Set by the launcher before the shot, for the kinds that need more than a force.
    Ref<Object> muzzle;
    float launchAngle = 0;
    int volleyIndex = 0;  // its place among the shells of one shot

    // Set by the shot.
    Vec2 _shotForce;
    int _team = 0;
    std::string playerId;
    float rageMultiplier = 0;
    bool penetrate = false;
    int Damage = 0;
    std::vector<int> Damages;
    int TankDamage = 0;
    int startDirection = 0;  // 1 to the right, -1 to the left
    float startTime = 0;

    int _bounce = 0;
    bool explided = false;

    void Launch() override;
    void PhysicsStep() override;
    void FrameStep() override;
    void LateFrameStep() override;
    void Contact(const Collision& hit) override;
    void ContactStay(const Collision& hit) override;
    void ContactEnd(const Collision& hit) override;
    void Destroyed() override;

protected:
    static constexpr float kLingerSeconds = 0.3f;

    // At the end of every `Shot`, when the fields above are set.
    virtual void Fired() {}
    // It has lain on the ground for 0.1 s since `NoteGroundContact`. The plain shell vanishes.
    virtual void Rested();
    // Once, when it has left the field or is still about after 20 s. The plain shell is wasted and goes.
    virtual void Lost();

    ShotOrigin Origin() const { return {_team, playerId, rageMultiplier, penetrate}; }
    // An entry of `Damages`, with its share of the tank's damage if that is split over `parts`. A missing entry is 0.
    int PartDamage(int index) const;
    int PartDamage(int index, int parts) const { return PartDamage(index) + TankDamage / parts; }

    // The whole blast with the template's values and `Damage`. It overwrites `penetrate`.
    void explode(Vec2 point, bool penetrateToShield, const StatusItem& status = {});
    // The same with another damage and no crater mark; `penetrate` holds as it is.
    void ExplodeUnmarked(Vec2 point, int damage, const StatusItem& status = {});
    // The steps of a blast, for the kinds that put it together differently.
    CircleEfficient& HurtAround(Vec2 point, int areaRadius, int damage, const StatusItem& status = {}, float delay = 0);
    static void ShowEffect(const Template& effect, Vec2 point);  // an empty one shows nothing
    static void QueueCrater(Vec2 point, int size);
    void MarkCrater(Vec2 point, int size) const;

    // True once only, for the first contact with the ground, a tank or a shield. It sets `explided`.
    bool IsFirstHit(const Collision& hit);
    // Counts a contact; true when it is the last.
    bool CountBounce() { return ++_bounce >= bounceCount; }
    void NoteGroundContact(const Collision& hit);
    bool IsOutOfField() const;
    void FaceVelocity();
    // No more movement and no more contacts.
    void StopDead();
    // The look goes, and the trail stays behind to fade.
    void Vanish();
    // Stops dead, vanishes and goes.
    void Finish(float seconds = kLingerSeconds);
    // Turns what the shell could have done into rage.
    void WasteDamage() const;

    Ref<RigidBody> rg;
    float CollisionEnterStartTime = 0;  // 0 while it is off the ground
    bool destroyed = false;             // it is lost

private:
    void Begin(Vec2 force, const ShotOrigin& origin);

    std::optional<ShotHold> hold_;
    float age_ = 0;
};
