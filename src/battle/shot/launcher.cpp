/*
 * Turns one order to fire into shells at the barrel. `Shot` stores the aim, the team and the
 * weapon's settings in members, reads the damages from the ammo table, and then runs the weapon's
 * own pattern or one of two default ones. The patterns take no aim or damage of their own but read
 * those members, so they work only after `Shot` has filled them. Each gets its shell from `Load`,
 * and gives it a force, an origin and its damage.
 */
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

constexpr int kFireShotId = 5;  // what an unknown id fires

constexpr float kLaserRecoilDelay = 1;
constexpr float kBattleFlashSeconds = 2;

}  // namespace

void Shooter::Setup() {
    // Templates that were put in beforehand win over the weapon table.
    if (BulletPrefabs.empty()) BulletPrefabs = ShellTemplates();
}

void Shooter::Shot(int bulletIndex, float angle, float power, int team, int tankDamage, const std::string& playerId,
                   TankController& tank, int ammoLevel, Animator* animator) {
    const Weapon* known = FindWeapon(bulletIndex);
    // The fallback changes only the weapon. `ammoId_` keeps the id that was asked for, and the
    // multipliers are looked up by that one.
    const Weapon& weapon = known ? *known : *FindWeapon(kFireShotId);
    ammoId_ = bulletIndex;
    // A negative `shell` or `damagesOf` means that the weapon uses its own id.
    shell_ = weapon.shell >= 0 ? weapon.shell : weapon.id;
    damagesOf_ = weapon.damagesOf >= 0 ? weapon.damagesOf : weapon.id;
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
    // A start value: `ReadAmmoRow` replaces it when the ammo has a row and the level table is
    // loaded.
    _rageMultiplier = weapon.traits.tableless ? 0 : 0.5f;
    _penetrateToShield = weapon.traits.piercesShields;
    if (_penetrateToShield) Log::Info("penetrate = true");
    // This comes before the pattern, which spends `row_`. A tableless weapon skips it, so `row_`
    // still holds an earlier shot's damages and its pattern must not count on them.
    if (!weapon.traits.tableless && !ReadAmmoRow()) return;
    if (weapon.fire) return weapon.fire(*this);
    weapon.traits.spendsList ? ShootDamagesList(shell_) : ShootOneDamage(shell_);
}

// Takes the damages and the two multipliers from the ammo table; false when it has no damages for this shot.
bool Shooter::ReadAmmoRow() {
    const Cache& tables = SharedInfo::cache;
    if (const GameBullet* fired = tables.GetBullet(ammoId_); fired && !tables.updateAmmoValues.empty()) {
        _rageMultiplier = fired->rageMultiplier;
        _damageMultiplyer = tables.DamageMultiplier(fired->type, _ammoLevel);
    }
    // The multipliers go by the ammo fired, the damages by the ammo whose list it spends, and the
    // two may differ.
    const GameBullet* spent = tables.GetBullet(damagesOf_);
    if (!spent) {
        Log::Warning("Ammo {} is not in the ammo table", damagesOf_);
        return false;
    }
    row_ = spent->Damage;
    return true;
}

void Shooter::ShootOneDamage(int templateIndex) {
    Shellik* shell = Load(templateIndex, _angle);
    if (!shell) return;
    Recoil(*shell);
    // A single shell carries the tank's whole bonus, already added to its damage.
    shell->Shot(Force(_angle, _power), Origin(), PartDamage(0, 1));
}

void Shooter::ShootDamagesList(int templateIndex) {
    Shellik* shell = Load(templateIndex, _angle);
    if (!shell) return;
    Recoil(*shell);
    // Here the bonus travels apart from the list, and the shell divides it among its parts.
    shell->Shot(Force(_angle, _power), Origin(), IntArrayMul(row_, _damageMultiplyer), _tankDamage);
}

void Shooter::ShootDirectSniper() {
    Shellik* shell = Load(shell_, _angle);
    if (!shell) return;
    PlayTankShotAnimation();
    // Power 200 over the full 100 launches it with twice the force of a full shot.
    shell->Shot(Force(_angle, kBulletPower), Origin(), PartDamage(0, 1));
    PlayBattleFlash(*shell);
}

// The beam and the flame are not thrown: they go by the angle and the muzzle that `Load` gives them.
void Shooter::ShootLaser() {
    Shellik* beam = Load(shell_, _angle);
    if (!beam) return;
    Invoke("PlayTankShotAnimation", kLaserRecoilDelay, &Shooter::PlayTankShotAnimation);
    beam->Shot({}, Origin(), PartDamage(0, 1));
}

void Shooter::ShootFlameThrower() {
    Shellik* flame = Load(shell_, _angle);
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
    // `muzzle` and `launchAngle` are set before any `Shot`, because a beam gets an empty force and
    // has nothing else to aim by.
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
    // 7 at 1.5 is 10.5 and becomes 10.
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
    // A `muzzleId` that the tank has no flash for shows nothing.
    if (const auto* flash = ElementAt(_tank->muzzles, shell.muzzleId)) (*flash)->Play();
}

// A flash around the whole tank instead of at its barrel.
void Shooter::PlayBattleFlash(const Shellik& shell) const {
    auto& flash =
        Instantiate<MuzzleFlashController>(MuzzleFlash(static_cast<Muzzle>(shell.muzzleId)), _tank->Position());
    // This flash is made for one shot, unlike those on the tank's muzzles, so it has to be removed
    // again.
    flash.Play();
    flash.DestroyAfter(kBattleFlashSeconds);
}
