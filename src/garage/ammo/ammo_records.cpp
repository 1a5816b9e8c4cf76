#include "garage/ammo/ammo_records.h"

#include "battle/shot/game_bullet.h"

const AmmoUpdateRequire* C_AmmoInfo::GetUpdateRequires(int thisLevel) const {
    return GameBullet::FromCatalogue(*this).GetUpdateRequires(thisLevel);
}

int C_AmmoInfo::GetMaxLevel() const {
    return GameBullet::FromCatalogue(*this).GetMaxLevel();
}
