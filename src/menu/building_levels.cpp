/*
 * Holds the XP and building tables, filled with built-in rows at construction and later swapped
 * for the rows passed to `Replace`. One flat list serves all three tables, split by the name in
 * each row. XP lookups fall back to the nearest row, while a lookup by level needs an exact match.
 */
#include "menu/building_levels.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/util/nearest_row.h"
#include "engine/core/lists.h"

namespace {

std::vector<C_Level> RowsNamed(const std::vector<C_Level>& rows, std::string_view name) {
    std::vector<C_Level> named;
    std::ranges::copy_if(rows, std::back_inserter(named), [name](const C_Level& row) { return row.Name == name; });
    return named;
}

}  // namespace

// The iron mill has no built-in rows: it works only with the server's table.
BuildingLevels::BuildingLevels()
    : Exp{{kExpTable, 1, 0, 50},      {kExpTable, 2, 51, 125},    {kExpTable, 3, 126, 220},  {kExpTable, 4, 221, 350},
          {kExpTable, 5, 351, 550},   {kExpTable, 6, 551, 850},   {kExpTable, 7, 851, 1130}, {kExpTable, 8, 1131, 1680},
          {kExpTable, 9, 1681, 2500}, {kExpTable, 10, 2501, 3250}},
      MetalColector{{kMetalCollectorTable, 1, 500, 150},
                    {kMetalCollectorTable, 2, 1000, 360},
                    {kMetalCollectorTable, 3, 1500, 400},
                    {kMetalCollectorTable, 4, 2000, 500},
                    {kMetalCollectorTable, 5, 2500, 750}} {}

// A table whose name does not occur in `rows` ends up empty; its earlier rows are not kept.
void BuildingLevels::Replace(const std::vector<C_Level>& rows) {
    Exp = RowsNamed(rows, kExpTable);
    MetalColector = RowsNamed(rows, kMetalCollectorTable);
    IronMill = RowsNamed(rows, kIronMillTable);
}

C_Level BuildingLevels::ExpRowOf(int xp) const {
    // The distance is 0 inside a row's range and otherwise the gap to its closer end. For 4000 XP
    // the built-in level 10 row, ending at 2501 to 3250, is 750 away and wins. The 64-bit amount
    // keeps the subtractions from overflowing at extreme XP values.
    const C_Level* row = NearestRow(Exp, [amount = std::int64_t{xp}](const C_Level& level) {
        return std::max<std::int64_t>({level.LMinValue - amount, amount - level.LMaxValue, 0});
    });
    return row ? *row : C_Level{};
}

const C_Level* BuildingLevels::FindExpLevel(int level) const {
    return FindBy(Exp, &C_Level::Level, level);
}
