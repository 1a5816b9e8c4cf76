/*
 * The ammo that acts on the tank that fires it, plus the rage shot; `Shooter::Shot` must have set
 * the members first.
 */
#include "battle/field/tank/tank_controller.h"
#include "battle/shot/launcher.h"
#include "battle/shot/projectile.h"
#include "core/state/cache.h"
#include "core/state/shared_info.h"

namespace {

constexpr int kNoTeam = -1;

}  // namespace

void Shooter::ShootShield() {
    _tank->AddTankItem(LockType::Shield, 0, 0);
}

void Shooter::ShootHealthup() {
    TankController* tank = TankOfPlayer(_playerId);
    if (!tank) return;
    // The heal is the first damage entry at the ammo's level plus the whole tank bonus.
    tank->SetHealth(tank->health() + PartDamage(0, 1));
    tank->ShowEffector(TankEffector::Healthup);
}

void Shooter::ShootFuel() {
    _tank->SetOil(_tank->MaxOil);
    ShootOneDamage(shell_);
}

// Its heal is the same at every level.
void Shooter::ShootTeleport() {
    _tank->SetHealth(_tank->health() + static_cast<float>(DamageEntry(row_, 0) + _tankDamage));
    ShootDamagesList(shell_);
}

void Shooter::ShootRage() {
    Shellik* shell = Load(shell_, _angle);
    if (!shell) return;
    Recoil(*shell);
    const C_RageLevel* level = SharedInfo::cache.RageRowOfLevel(_ammoLevel);
    ShotOrigin origin = Origin();
    // Only this copy loses its team; the launcher keeps its own.
    origin.team = kNoTeam;
    // The damage comes from the rage table, and is 0 without a row for the level.
    shell->Shot(Force(_angle, _power), origin, level ? static_cast<float>(level->From) : 0);
}
