#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/shot/shot_records.h"
#include "engine/scene/object.h"

class Animator;
class Shellik;
class TankController;

// The launcher at the tip of a tank's barrel. It turns an ammo id, by the weapon of that id, into its pattern of
// shells, or into what the ammo does to the own tank.
class Shooter final : public Component {
public:
    void Shot(int bulletIndex, float angle, float power, int team, int tankDamage, const std::string& playerId,
              TankController& tank, int ammoLevel, Animator* animator);

    // Every part is rounded down on its own.
    static std::vector<int> IntArrayMul(const std::vector<int>& input, float mul);

    // By template index. It starts as the game's weapon table, so nobody has to fill it.
    std::map<int, Template> BulletPrefabs;

    void Setup() override;

    // The patterns that a weapon's definition can fire with. Each takes the damages of the ammo fired, and its shells
    // from the template that the weapon names.
    static constexpr float kFullPower = 100;
    float Power() const { return _power; }

    void ShootOneDamage(int templateIndex);
    void ShootDamagesList(int templateIndex);
    void ShootDirectSniper();
    void ShootLaser();
    void ShootFlameThrower();

    void ShootFan(const std::vector<float>& offsets);
    void ShootRainbow();
    Sequence ShootShutgun();

    // The shells and damages that a stream keeps from its start.
    struct Stream {
        int templateIndex;
        std::vector<int> damages;
    };
    void StartStream(float period, void (Shooter::*step)(const Stream&));
    void ShootStream(const Stream& stream);
    void TestShoot(const Stream& stream);
    void ShootRifle();
    void ShootColt();
    void ShootBurst(float power, float step, float pause);
    void ShotPacMan();
    void ShootDoubleRoller(int roller, int backRoller);
    void ShootNoWalStream();
    Sequence ShootNuke();

    void ShootShield();
    void ShootHealthup();
    void ShootFuel();
    void ShootTeleport();
    void ShootRage();

private:
    static constexpr float kBulletPower = 200;  // guns ignore the power that the player chose

    // One shell of a volley, and the pause after it.
    struct Round {
        int templateIndex;
        float angle;
        float power;
        float damage;  // without the tank's share
        float pause;
    };

    bool ReadAmmoRow();

    Sequence ShootVolley(std::vector<Round> rounds);
    std::vector<Round> Rounds(int count, float power, float pause) const;
    void ShootWobbling(int templateIndex, float damage);

    Shellik* Load(int templateIndex, float angle, Vec2 offset = {});
    static Vec2 Force(float angle, float power);
    ShotOrigin Origin() const { return {_team, _playerId, _rageMultiplier, _penetrateToShield}; }
    float LevelDamage(int index) const { return LevelDamage(row_, index); }
    float LevelDamage(const std::vector<int>& row, int index) const {
        return static_cast<float>(DamageEntry(row, index)) * _damageMultiplyer;
    }
    float TankShare(int parts) const { return static_cast<float>(_tankDamage / parts); }
    float PartDamage(int index, int parts) const;
    void Recoil(const Shellik& shell);
    void PlayTankShotAnimation();
    void PlayMuzzleFlash(const Shellik& shell) const;
    void PlayBattleFlash(const Shellik& shell) const;

    int ammoId_ = 0;
    int shell_ = 0;         // the template that the weapon fires
    int damagesOf_ = 0;     // the ammo whose damage list it spends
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
    int _count = 0;  // the shells that a stream has fired
};
