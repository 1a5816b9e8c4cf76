#include "battle/shot/launcher.h"

#include "battle/field/tank/tank_controller.h"
#include "battle/shot/muzzle_flash.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/weapon_table.h"
#include "core/state/cache.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace {

constexpr int kLastAmmoId = 67;
constexpr int kFireShotId = 5;  // what an unknown id fires
constexpr int kLaserId = 27;
constexpr int kShieldId = 39;
constexpr int kTestStreamId = 100;

// These fire one shell, from the template of their own id, that spends the whole damage list in its own way.
constexpr int kListAmmo[] = {7,  8,  9,  10, 11, 13, 14, 15, 17, 19, 21, 30, 31,
                             32, 34, 40, 41, 42, 46, 53, 56, 62, 63, 66, 67};

constexpr float kLaserRecoilDelay = 1;
constexpr float kBattleFlashSeconds = 2;

// The ammo whose damage list a shot of this id spends.
int DamageRowOf(int ammoId) {
    if (ammoId == kTestStreamId) return 0;
    return ammoId >= 0 && ammoId <= kLastAmmoId ? ammoId : kFireShotId;
}

}  // namespace

void Shooter::Setup() {
    if (BulletPrefabs.empty()) BulletPrefabs = ShellTemplates();
}

void Shooter::Shot(int bulletIndex, float angle, float power, int team, int tankDamage, const std::string& playerId,
                   TankController& tank, int ammoLevel, Animator* animator) {
    ammoId_ = bulletIndex;
    _animator = animator;
    _team = team;
    _ammoLevel = std::max(ammoLevel, 1);
    _power = power;
    _angle = angle;
    _count = 0;
    _playerId = playerId;
    _tank = tank;
    _tankDamage = tankDamage;
    _damageMultiplyer = 1;
    _rageMultiplier = ammoId_ == kRageAmmoId ? 0 : 0.5f;
    _penetrateToShield = ammoId_ == kLaserId;
    if (_penetrateToShield) Log::Info("penetrate = true");
    if (ammoId_ == kRageAmmoId || ammoId_ == kShieldId || ReadAmmoRow()) Dispatch();
}

// Takes the damages and the two multipliers from the ammo table; false when it has no damages for this shot.
bool Shooter::ReadAmmoRow() {
    const Cache& tables = SharedInfo::cache;
    if (const GameBullet* fired = tables.GetBullet(ammoId_); fired && !tables.updateAmmoValues.empty()) {
        _rageMultiplier = fired->rageMultiplier;
        _damageMultiplyer = tables.DamageMultiplier(fired->type, _ammoLevel);
    }
    const GameBullet* spent = tables.GetBullet(DamageRowOf(ammoId_));
    if (!spent) {
        Log::Warning("Ammo {} is not in the ammo table", DamageRowOf(ammoId_));
        return false;
    }
    row_ = spent->Damage;
    return true;
}

void Shooter::Dispatch() {
    switch (ammoId_) {
        case 1: return StartStream(0.09f, &Shooter::ShootStream);
        case 2: return ShootDamagesList(3);
        case 3: return ShootFan({0, 5, -5});
        case 4: return ShootFan({0, -3.5f, -7, 3.5f, 7});
        case 18: return ShootRainbow();
        case 24: return void(Start(ShootShutgun()));
        case 25: return ShootDirectSniper();
        case 26: return ShootColt();
        case kLaserId: return ShootLaser();
        case 28: return ShootRifle();
        case 35: return ShootFuel();
        case kShieldId: return ShootShield();
        case 43: return ShootTeleport();
        case 44:
        case 57: return ShootHealthup();
        case 45: return ShootDoubleRoller();
        case 47: return ShootBurst(_power, 3, 0.2f);
        case 48: return ShotPacMan();
        case 49: return ShootBurst(kFullPower, 1, 0.05f);
        case 50: return void(Start(ShootNuke()));
        case 60: return ShootNoWalStream();
        case 65: return ShootFlameThrower();
        case kTestStreamId: return StartStream(0.05f, &Shooter::TestShoot);
        case kRageAmmoId: return ShootRage();
        default: return Holds(kListAmmo, ammoId_) ? ShootDamagesList(ammoId_) : ShootOneDamage(DamageRowOf(ammoId_));
    }
}

void Shooter::ShootOneDamage(int templateIndex) {
    Shellik* shell = Load(templateIndex, _angle);
    if (!shell) return;
    Recoil(*shell);
    shell->Shot(Force(_angle, _power), Origin(), PartDamage(0, 1));
}

void Shooter::ShootDamagesList(int templateIndex) {
    Shellik* shell = Load(templateIndex, _angle);
    if (!shell) return;
    Recoil(*shell);
    shell->Shot(Force(_angle, _power), Origin(), IntArrayMul(row_, _damageMultiplyer), _tankDamage);
}

void Shooter::ShootDirectSniper() {
    Shellik* shell = Load(ammoId_, _angle);
    if (!shell) return;
    PlayTankShotAnimation();
    shell->Shot(Force(_angle, kBulletPower), Origin(), PartDamage(0, 1));
    PlayBattleFlash(*shell);
}

// The beam and the flame are not thrown: they go by the angle and the muzzle that `Load` gives them.
void Shooter::ShootLaser() {
    Shellik* beam = Load(ammoId_, _angle);
    if (!beam) return;
    Invoke("PlayTankShotAnimation", kLaserRecoilDelay, &Shooter::PlayTankShotAnimation);
    beam->Shot({}, Origin(), PartDamage(0, 1));
}

void Shooter::ShootFlameThrower() {
    Shellik* flame = Load(ammoId_, _angle);
    if (!flame) return;
    PlayMuzzleFlash(*flame);
    flame->Shot({}, Origin(), IntArrayMul(row_, _damageMultiplyer), _tankDamage);
}

// A new shell at the muzzle, or null when there is no such template.
Shellik* Shooter::Load(int templateIndex, float angle, Vec2 offset) {
    const auto found = BulletPrefabs.find(templateIndex);
    if (found == BulletPrefabs.end()) {
        Log::Warning("There is no weapon template {}", templateIndex);
        return nullptr;
    }
    auto& shell = Instantiate<Shellik>(found->second, object().Position() + offset);
    shell.muzzle = object();
    shell.launchAngle = angle;
    return &shell;
}

Vec2 Shooter::Force(float angle, float power) {
    return Shellik::LaunchForce(Vec2::FromDegrees(angle), power / kFullPower);
}

float Shooter::PartDamage(int index, int parts) const {
    return LevelDamage(index) + TankShare(parts);
}

std::vector<int> Shooter::IntArrayMul(const std::vector<int>& input, float mul) {
    std::vector<int> scaled;
    for (const int part : input) scaled.push_back(FloorToInt(static_cast<float>(part) * mul));
    return scaled;
}

void Shooter::Recoil(const Shellik& shell) {
    PlayTankShotAnimation();
    PlayMuzzleFlash(shell);
}

void Shooter::PlayTankShotAnimation() {
    if (_animator) _animator->SetTrigger("Fire");
}

void Shooter::PlayMuzzleFlash(const Shellik& shell) const {
    if (const auto* flash = ElementAt(_tank->muzzles, shell.muzzleId)) (*flash)->Play();
}

// A flash around the whole tank instead of at its barrel.
void Shooter::PlayBattleFlash(const Shellik& shell) const {
    auto& flash =
        Instantiate<MuzzleFlashController>(MuzzleFlash(static_cast<Muzzle>(shell.muzzleId)), _tank->Position());
    flash.Play();
    flash.DestroyAfter(kBattleFlashSeconds);
}
