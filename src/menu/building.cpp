/*
 * Answers questions about a building's level by looking up rows in the shared level tables. The
 * row getters return pointers into those tables, so a pointer must not be kept across
 * `BuildingLevels::Replace`. The figure getters go through two small helpers that turn a missing
 * row into 0.
 */
#include "menu/building.h"

#include <algorithm>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"

namespace {

// In building tables the two range fields carry other meanings: the built-in collector row of
// level 2, with 1000 and 360, stores 1000 metal and produces 360 an hour.
int RateOf(const C_Level* row) {
    return row ? row->LMaxValue : 0;
}

int StorageOf(const C_Level* row) {
    return row ? row->LMinValue : 0;
}

}  // namespace

const std::vector<C_Level>& Building::GetAllLevels() const {
    const BuildingLevels& tables = SharedInfo::cache.biuldingLevels;
    // Any name other than the iron mill's reads the collector's table.
    return name_ == kIronMill ? tables.IronMill : tables.MetalColector;
}

const C_Level* Building::GetLevel() const {
    return FindBy(GetAllLevels(), &C_Level::Level, Level);
}

const C_Level* Building::GetNextLevel() const {
    return FindBy(GetAllLevels(), &C_Level::Level, Level + 1);
}

const C_Level* Building::GetLastLevel() const {
    const auto& rows = GetAllLevels();
    // Searches for the highest level instead of taking the last row, so the table needs no
    // particular order.
    return rows.empty() ? nullptr : &*std::ranges::max_element(rows, {}, &C_Level::Level);
}

bool Building::isMaxLeve() const {
    const C_Level* last = GetLastLevel();
    return !last || last->Level == Level;
}

int Building::UnlockedLevel(int xpLevel) const {
    int unlocked = 0;
    for (const C_Level& row : GetAllLevels()) {
        if (row.XPLevelRequire <= xpLevel) unlocked = std::max(unlocked, row.Level);
    }
    return unlocked;
}

int Building::CollectRate() const {
    return RateOf(GetLevel());
}

int Building::NextLevelCollectRate() const {
    return RateOf(GetNextLevel());
}

int Building::MaxCollectRate() const {
    return RateOf(GetLastLevel());
}

int Building::CollectorCapacity() const {
    return StorageOf(GetLevel());
}

int Building::NextLevelCollectorCapacity() const {
    return StorageOf(GetNextLevel());
}

int Building::MaxCollectorCapacity() const {
    return StorageOf(GetLastLevel());
}
