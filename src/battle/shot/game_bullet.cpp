/*
 * Turns catalogue rows into ammo records and answers questions about them from the weapon table
 * and the shared cache.
 */
#include "battle/shot/game_bullet.h"

#include <algorithm>
#include <numeric>

#include "battle/weapons/weapon_table.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/math.h"
#include "engine/core/restart.h"

namespace {

// A restart empties the working list.
const ResetOnRestart reset(ClAllBulletes::InitBulletes);

}  // namespace

GameBullet GameBullet::FromCatalogue(const C_AmmoInfo& row) {
    return {.bltID = row.Id,
            .Name = row.Name,
            .type = static_cast<AmmoType>(row.PowerType),
            .elementType = row.elementType,
            .Damage = row.Damage,
            .RemainingTime = row.RemainingTime,
            .LevelRequire = row.LevelRequire,
            .Weight = row.Weight,
            .rageMultiplier = row.RageRatio};
}

bool GameBullet::IsMoveLinear(int ammoId) {
    return TraitsOf(ammoId).straight;
}

bool GameBullet::IsGhost(int ammoId) {
    return TraitsOf(ammoId).ghost;
}

bool GameBullet::IsSplash(int ammoId) {
    return TraitsOf(ammoId).splash;
}

const AmmoUpdateRequire* GameBullet::GetUpdateRequires(int thisLevel) const {
    // A tank at level 3 looks for the row of level 4.
    return FindIf(SharedInfo::cache.ammoUpdateRequires,
                  [&](const AmmoUpdateRequire& row) { return row.powerType == type && row.level == thisLevel + 1; });
}

int GameBullet::GetMaxLevel() const {
    // Ammo without any rows counts as level 1.
    int highest = 1;
    for (const AmmoUpdateRequire& row : SharedInfo::cache.ammoUpdateRequires) {
        if (row.powerType == type) highest = std::max(highest, row.level);
    }
    return highest;
}

int GameBullet::TotalDamage() const {
    return ToInt(std::accumulate(Damage.begin(), Damage.end(), 0.0));
}

int GameBullet::DamageAt(int level, int tankDamage) const {
    const int parts = Count(Damage);
    // A bonus of 10 over 3 parts counts as 10 / 3 * 3 = 9. An empty list must not reach the
    // division.
    const int tankShare = parts == 0 ? 0 : tankDamage / parts * parts;
    // The sum is scaled once here, while `Shooter::IntArrayMul` floors each part. Parts 5, 5, 5 at
    // 1.1 make 16.5 here before `ToInt`, but 15 there.
    return tankShare + ToInt(SharedInfo::cache.DamageMultiplier(type, level) * static_cast<float>(TotalDamage()));
}

std::vector<GameBullet> ClAllBulletes::AllBulletes;

void ClAllBulletes::InitBulletes() {
    AllBulletes.clear();
}
