/*
 * Checks the figures that GameBullet derives from its weight class, level and ammo id. Upgrade
 * costs are looked up in the shared cache, so the first test fills that table before it asks; the
 * other tests pass in what they need or use fixed ids.
 */
#include <gtest/gtest.h>

#include "core/state/shared_info.h"

namespace {

TEST(GameBullet, UpgradesFollowTheWeightClass) {
    SharedInfo::cache.ammoUpdateRequires = {
        {AmmoType::Medium, 2, 900}, {AmmoType::Ligh, 3, 50}, {AmmoType::Ligh, 2, 20}};
    const GameBullet light{.type = AmmoType::Ligh};
    // The argument is the current level and the row found is that of the next one: level 1 gives
    // the level 2 row with 20 metal, and level 3 gives null because no row for level 4 exists.
    EXPECT_EQ(light.GetUpdateRequires(1)->Metal, 20);
    EXPECT_EQ(light.GetUpdateRequires(3), nullptr);
    EXPECT_EQ(light.GetMaxLevel(), 3);
    // A class without rows in the table still has level 1.
    EXPECT_EQ(GameBullet{.type = AmmoType::Heavy}.GetMaxLevel(), 1);
}

TEST(GameBullet, TheCardsDamageFigure) {
    struct Case {
        AmmoType type;
        std::vector<int> damage;
        int level, tankDamage, figure;
    };
    // A level of 99 or the Hidden type leaves the 50 unscaled, and an empty damage list gives 0
    // even with a tank damage of 29.
    const Case cases[] = {
        {AmmoType::Ligh, {100}, 2, 0, 105},  // single precision: 100 x 1.06 falls just short of 106
        {AmmoType::Medium, {10, 10, 10}, 9, 29, 87},
        {AmmoType::Heavy, {50}, 5, 0, 80},
        {AmmoType::Heavy, {50}, 99, 0, 50},
        {AmmoType::Hidden, {50}, 5, 0, 50},
        {AmmoType::Ligh, {}, 1, 29, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((GameBullet{.type = c.type, .Damage = c.damage}.DamageAt(c.level, c.tankDamage)), c.figure);
    }
}

TEST(GameBullet, HowTheBotAndThePreviewSortTheAmmo) {
    const struct {
        int id;
        bool straight, ghost, splash;
    } cases[] = {{27, true, true, false},  {0, false, false, false}, {18, false, true, false},
                 {65, true, false, false}, {51, false, false, true}, {1000, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameBullet::IsMoveLinear(c.id), c.straight) << c.id;
        EXPECT_EQ(GameBullet::IsGhost(c.id), c.ghost) << c.id;
        EXPECT_EQ(GameBullet::IsSplash(c.id), c.splash) << c.id;
    }

    const GameBullet fresh;
    EXPECT_EQ(fresh.Name, "blt");
    EXPECT_EQ(fresh.rageMultiplier, 0.5f);
    EXPECT_TRUE(fresh.Damage.empty());
}

}  // namespace
