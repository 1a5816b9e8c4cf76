#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/shot/shot_records.h"
#include "engine/scene/object.h"

class Animator;
class Shellik;
class TankController;

// The launcher at the tip of a tank's barrel. It turns an ammo id into its pattern of shells, or into what the ammo
// does to the own tank.
class Shooter final : public Component {
public:
    void Shot(int bulletIndex, float angle, float power, int team, int tankDamage, const std::string& playerId,
              TankController& tank, int ammoLevel, Animator* animator);

    // Every part is rounded down on its own.
    static std::vector<int> IntArrayMul(const std::vector<int>& input, float mul);

    // By template index. It starts as the game's weapon table, so nobody has to fill it.
    std::map<int, Template> BulletPrefabs;

    void Setup() override;

private:
    struct Round;

    void Dispatch();

    void ShootOneDamage(int ammoId);
    void ShootDamagesList(int templateIndex);
    void ShootDirectSniper();
    void ShootLaser();
    void ShootFlameThrower();

    void ShootFan(const std::vector<float>& offsets);
    void ShootRainbow();
    Sequence ShootShutgun();

    Sequence ShootVolley(std::vector<Round> rounds);
    void ShootStream();
    void TestShoot();
    void ShootRifle();
    void ShootColt();
    void ShootBurst(int templateIndex, float power, float step, float pause);
    void ShotPacMan();
    void ShootDoubleRoller();
    void ShootNoWalStream();
    Sequence ShootNuke();

    void ShootShield();
    void ShootHealthup();
    void ShootFuel();
    void ShootTeleport();
    void ShootRage();

    Shellik* Load(int templateIndex, float angle, Vec2 offset = {});
    static Vec2 Force(float angle, float power);
    ShotOrigin Origin() const { return {_team, _playerId, _rageMultiplier, _penetrateToShield}; }
    int RowDamage(int index) const;
    float PartDamage(int index, int parts) const;
    void Recoil(const Shellik& shell);
    void PlayTankShotAnimation(float delay);
    void PlayMuzzleFlash(const Shellik& shell) const;
    void PlayBattleFlash(const Shellik& shell) const;

    int ammoId_ = 0;
    std::vector<int> row_;  // the damages of the ammo, at level 1
    int _team = 0;
    std::string _playerId;
    Ref<TankController> _tank;
    Ref<Animator> _animator;
    int _ammoLevel = 1;
    float _damageMultiplyer = 1;
    float _rageMultiplier = 0.5f;
    bool _penetrateToShield = false;
    float _power = 0;
    float _angle = 0;
    int _tankDamage = 0;
};
