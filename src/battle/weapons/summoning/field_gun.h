#pragma once

#include "battle/shot/field_object.h"
#include "battle/shot/shot_records.h"
#include "engine/scene/object.h"

class Animator;
class MuzzleFlashController;
class Shellik;

// A gun that stays on the field for a few turns. In each Shot phase it fires a volley at the nearest enemy in reach.
class FieldGun : public InBattleInteractableObject {
public:
    // What tells one kind of gun from another. Times are seconds.
    struct Manner {
        int turns;
        float maxDistance;
        float deployTime;
        float aimTime;
        float settleTime;  // between aiming and firing
        float bulletPause;
        const char* exitState;
    };

    explicit FieldGun(const Manner& manner) : manner_(manner) {}

    // Right after it is placed: whose it is, and what its bullets do.
    void Arm(const ShotOrigin& origin, std::vector<int> damages, int tankDamage);
    // Puts a barrel on the mount, with bullets leaving it so far from the pivot.
    Object& AddGun(Object& mount, const char* sprite, float length);

    void Launch() override;
    void NextMove(int turnNumber) override;
    void NextShot() override;

    Template BulletPrefabs;
    Ref<Animator> anim;

protected:
    // What happens between settling on the target and the first bullet.
    virtual Sequence WindUp() { co_return; }
    // The entry of the damage list for the next bullet.
    virtual int NextEntry() = 0;

private:
    Sequence Deploy();
    void CheckDistance();
    Sequence ShootRifle(float angle);
    Sequence TurnTo(float angle);
    void PointAt(float angle);
    void FireBullet(float angle);
    Sequence End();
    bool IsLastTurn() const { return count >= manner_.turns; }

    Manner manner_;
    Ref<Object> GunTransform;
    Ref<MuzzleFlashController> muzzleFlash;  // bullets start here
    ShotOrigin origin_;
    std::vector<int> Damages;
    int _tankDamage = 0;
    int count = 1;  // the turns that it has seen
};

// Makes the shell a crate that does no harm, and unpacks that gun where it lands.
Shellik& AddGunCarrier(Object& root, Template gun);
