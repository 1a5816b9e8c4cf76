#include "battle/weapons/weapon_table.h"

#include <gtest/gtest.h>

#include "battle/shot/game_bullet.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "server/tables/tables.h"
#include "tools/harness/stages/firing_range.h"

namespace {

// A row without a weapon would fire the fire shot, and a weapon without a row would never reach a card.
TEST(WeaponTable, EveryRowOfTheAmmoTableIsAWeaponAndEveryWeaponButTheTwoWithoutCardsHasARow) {
    const std::vector<int> rows = FiringRange::AmmoIds();
    for (const int id : rows) EXPECT_NE(FindWeapon(id), nullptr) << "ammo " << id << " has no weapon";

    constexpr int kTestStream = 100;
    for (const auto& [id, weapon] : Weapons()) {
        EXPECT_EQ(weapon.id, id);
        const bool card = id != kRageAmmoId && id != kTestStream;
        EXPECT_TRUE(!card || std::ranges::count(rows, id)) << "weapon " << id << " has no row";
    }
}

TEST(WeaponTable, TheServersRowOfEveryWeaponHasTheDamageEntriesThatItReads) {
    for (const auto& [id, row] : server::LoadTables(AssetPath("tables")).ammo) {
        const Weapon* weapon = FindWeapon(id);
        ASSERT_NE(weapon, nullptr) << "ammo " << id;
        EXPECT_EQ(Count(row.damage), weapon->damages) << "ammo " << id;
    }
}

// A template that nobody fires would fail only in battle.
TEST(WeaponTable, EveryWeaponFiresATemplateThatExists) {
    for (const auto& [id, weapon] : Weapons()) {
        const bool ownShell = !weapon.fire && weapon.shell < 0;
        EXPECT_TRUE(weapon.shell < 0 || WeaponTable().contains(weapon.shell)) << "weapon " << id;
        EXPECT_TRUE(!ownShell || WeaponTable().contains(id)) << "weapon " << id;
    }
}

}  // namespace
