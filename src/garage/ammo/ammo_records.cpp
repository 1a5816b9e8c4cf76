/*
 * Answers questions about an ammo by passing them on: healing and shielding to the traits of its
 * id, prices and top level to a GameBullet built from the record.
 */
#include "garage/ammo/ammo_records.h"

#include "battle/shot/game_bullet.h"
#include "battle/weapons/weapon_table.h"

bool C_AmmoInfo::IsHealthyAmmo(int ammoId) {
    return TraitsOf(ammoId).heals;
}

bool C_AmmoInfo::IsShieldAmmo(int ammoId) {
    return TraitsOf(ammoId).shields;
}

const AmmoUpdateRequire* C_AmmoInfo::GetUpdateRequires(int thisLevel) const {
    return GameBullet::FromCatalogue(*this).GetUpdateRequires(thisLevel);
}

int C_AmmoInfo::GetMaxLevel() const {
    return GameBullet::FromCatalogue(*this).GetMaxLevel();
}
