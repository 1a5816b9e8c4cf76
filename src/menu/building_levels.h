#pragma once

#include <vector>

#include "core/state/table_records.h"
#include "core/util/safe_int.h"

// The level tables: the XP levels, and what each building produces and stores at each of its levels.
struct BuildingLevels {
    static constexpr const char* kExpTable = "Exp";
    static constexpr const char* kMetalCollectorTable = "MetalColector";
    static constexpr const char* kIronMillTable = "IronMill";

    BuildingLevels();

    // Replaces each table by the rows that bear its name, in their order.
    void Replace(const std::vector<C_Level>& rows);

    // The first XP row whose range holds the amount, else the nearest; a row of zeros when there are none.
    C_Level ExpRowOf(int xp) const;
    int XPLevelOf(int xp) const { return ExpRowOf(xp).Level; }
    const C_Level* FindExpLevel(int level) const;

    SafeInt dataVersion = 1;
    std::vector<C_Level> Exp;
    std::vector<C_Level> MetalColector;
    std::vector<C_Level> IronMill;
};
