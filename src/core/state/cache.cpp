/*
 * Finds rows in the cached tables by id, level, kind or range. Most look-ups return a pointer into
 * the table itself, so it must not be kept across a replacement of that table. Where a plain
 * number is asked for and no row fits, the answer is a neutral 1 or 0. Look-ups in two steps pass
 * on the null of the first.
 */
#include "core/state/cache.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/util/nearest_row.h"
#include "engine/core/lists.h"

const GameBullet* Cache::GetBullet(int ammoId) const {
    return FindBy(AllBulletsInfo, &GameBullet::bltID, ammoId);
}

// With the built-in rows, Heavy at level 5 gives 1.6. An unknown level or class gives 1, which
// leaves a product unchanged.
float Cache::DamageMultiplier(AmmoType weightClass, int level) const {
    const UpdateAmmoValue* row = FindBy(updateAmmoValues, &UpdateAmmoValue::Level, level);
    if (!row) return 1;
    switch (weightClass) {
        case AmmoType::Ligh: return row->type1;
        case AmmoType::Medium: return row->type2;
        case AmmoType::Heavy: return row->type3;
        default: return 1;
    }
}

const C_RageLevel* Cache::RageRowOfLevel(int level) const {
    return FindBy(rageLevels, &C_RageLevel::Level, level);
}

const C_RageLevel* Cache::RageRowHolding(int rage) const {
    // From is included and To is not, so a value on a border belongs to the upper row only.
    return FindIf(rageLevels, [rage](const C_RageLevel& row) { return row.From <= rage && rage < row.To; });
}

// A 0 can mean level 0 or no row. RageRowHolding tells the two apart.
int Cache::RageLevelOf(int rage) const {
    const C_RageLevel* row = RageRowHolding(rage);
    return row ? row->Level : 0;
}

// With several levels of one tank in the table, this gives whichever row stands first.
const C_TankInfo* Cache::FindTank(int tankId) const {
    return FindBy(AllTanks, &C_TankInfo::Id, tankId);
}

const C_TankInfo* Cache::FindTank(int tankId, int level) const {
    return FindIf(AllTanks, [=](const C_TankInfo& row) { return row.Id == tankId && row.Level == level; });
}

const C_TankInfo* Cache::NearestTank(int tankId, int level) const {
    // Widened to 64 bits before the subtraction, so that extreme levels can't overflow an int.
    // With the built-in rows, tank 1 at level 9 is 8 away from level 1 and 7 from level 2, so
    // level 2 is chosen.
    return NearestRow(
        AllTanks, [tankId](const C_TankInfo& row) { return row.Id == tankId; },
        [level](const C_TankInfo& row) { return std::abs(std::int64_t{row.Level} - level); });
}

// Gives copies, which stay valid when the table is replaced. An unknown tank gives an empty list.
std::vector<C_TankInfo> Cache::TankRows(int tankId) const {
    std::vector<C_TankInfo> rows;
    std::ranges::copy_if(AllTanks, std::back_inserter(rows), [tankId](const auto& row) { return row.Id == tankId; });
    return rows;
}

const TankSkins* Cache::SkinsOf(int tankId) const {
    return FindBy(skins, &TankSkins::tankId, tankId);
}

const SkinDetail* Cache::FindSkin(int tankId, std::string_view skinId) const {
    const TankSkins* tank = SkinsOf(tankId);
    return tank ? FindBy(tank->skins, &SkinDetail::skinId, skinId) : nullptr;
}

const C_Arena* Cache::FindArena(int arena) const {
    return FindBy(arenas, &C_Arena::Id, arena);
}

// Looks at every row, so the arenas need not be sorted.
int Cache::LastArena() const {
    int last = 0;
    for (const C_Arena& arena : arenas) last = std::max(last, arena.Id);
    return last;
}

float Cache::BattleObjectHealthMultiplier(int arena) const {
    // Arenas count from 1 and the list from 0: arena 7 reads entry 6, while 0 and 8 fail this test
    // and give 1.
    const bool listed = arena >= 1 && arena <= Count(battleObjectHealthMultiplierInArena);
    return listed ? battleObjectHealthMultiplierInArena[arena - 1] : 1;
}

const C_ArenaChest* Cache::FindChest(ChestType kind) const {
    return FindBy(allChests, &C_ArenaChest::chestType, kind);
}

// Null for an unknown chest, and also for a known one without contents for this arena.
const C_ChestContent* Cache::ChestContent(ChestType kind, int arena) const {
    const C_ArenaChest* chest = FindChest(kind);
    return chest ? FindBy(chest->contents, &C_ChestContent::arena, arena) : nullptr;
}

const C_Avatar* Cache::FindAvatar(int avatarId) const {
    return FindBy(avatars, &C_Avatar::Id, avatarId);
}

// By the id alone, with no test that it is below the number of avatars: they are numbered from 1, and the last would
// never be female.
bool Cache::AvatarIsFemale(int avatarId) const {
    // A negative id skips the search and, like an id without a row, counts as not female.
    const C_Avatar* avatar = avatarId >= 0 ? FindAvatar(avatarId) : nullptr;
    return avatar && avatar->IsFemale;
}

const DownloadableAsset* Cache::FindAsset(std::string_view name) const {
    return FindBy(downloadableAssets, &DownloadableAsset::AssetName, name);
}
