/*
 * Calls the rules for the menu and for bot ammo directly on records and tables built by hand.
 * Several tests keep changing one record between checks, so later steps rely on what earlier ones
 * left in it.
 */
#include "menu/main/menu_rules.h"

#include <gtest/gtest.h>

#include "core/pages/bot_ammo.h"
#include "core/state/cache.h"
#include "core/state/player_record.h"
#include "engine/core/lists.h"

namespace {

TEST(MenuRules, TheTutorialScriptOverridesTheWalletAndTheSlots) {
    C_PlayerInfo record;
    record.Metal = record.Gem = record.CollectedMetal1 = 77;
    record.chestSlot[2].chestType = ChestType::RoyalPack;

    record.TutorialStep = 95;
    EXPECT_FALSE(ApplyTutorialScript(record));
    EXPECT_EQ(record.Gem, 77);

    record.TutorialStep = 75;
    ASSERT_TRUE(ApplyTutorialScript(record));
    EXPECT_EQ(std::tuple(record.Metal, record.Exp, record.Gem, record.CollectedMetal1), std::tuple(600, 1, 0, 0));
    EXPECT_EQ(record.chestSlot[2].chestType, ChestType::RoyalPack);

    // The third slot still holds the RoyalPack, which step 75 left alone; step 50 rewrites the
    // slots, so it must go.
    record.TutorialStep = 50;
    ApplyTutorialScript(record);
    EXPECT_EQ(record.chestSlot[0].chestType, ChestType::LogisticsPack);
    EXPECT_EQ(record.chestSlot[2].chestType, ChestType::NONE);
}

TEST(MenuRules, TheArenaBarRunsBetweenTheBounds) {
    const std::vector<C_Arena> arenas{{1, 300}, {2, 701}};
    // Arena 2 fills from 300 to 700, one below its 701: 400 trophies give (400 - 300) / (700 -
    // 300) = 0.25, and counts outside are clamped.
    for (const auto& [trophies, fill] : {std::pair{100, 0.f}, {400, 0.25f}, {700, 1.f}, {900, 1.f}}) {
        EXPECT_FLOAT_EQ(ArenaProgress(arenas, 2, trophies), fill) << trophies;
    }
    EXPECT_EQ(ArenaProgress({}, 1, 50), 0);
}

TEST(MenuRules, AFriendCountsWhileAGiftIsUnopened) {
    const std::vector<ReferralFriendGift> gifts{{5}, {10}, {15}};
    ReferralFriendsData data;
    // Only the first and last friends count: level 12 has passed gift 10 with 5 claimed, and level
    // 5 meets gift 5 exactly.
    for (const auto& [level, claimed] : {std::pair{12, 5}, {12, 10}, {4, 0}, {5, 0}}) {
        data.friends.emplace_back().xpLevel = level;
        data.friends.back().claimedStep = claimed;
    }
    data.referralTankKeys = 4;
    EXPECT_EQ(CountReferralRewards(data, gifts, 5), 2);
    EXPECT_EQ(CountReferralRewards(data, gifts, 4), 3);
    data.referralTankRecieved = true;
    EXPECT_EQ(CountReferralRewards(data, gifts, 4), 2);
}

TEST(BotAmmo, FollowsThePlayersTrophies) {
    const std::vector<C_PlayerAmmo> offered{{0}, {2}, {9999}};
    // Both limits are inclusive: 450 still holds one ammo back, and 1800 still keeps ammo 0.
    for (const auto& [trophies, first, count] : {std::tuple{450, 0, 2}, {451, 0, 3}, {1800, 0, 3}, {1801, 2, 2}}) {
        const auto chosen = ChooseBotAmmo(offered, trophies);
        EXPECT_EQ(std::pair(chosen[0].AmmoId, Count(chosen)), std::pair(first, count)) << trophies;
    }

    Cache tables;
    FindIf(tables.AllBulletsInfo, [](const GameBullet& ammo) { return ammo.bltID.Get() == 0; })->type = AmmoType::Heavy;
    // Heavy ammo gains a level every 300 trophies: 1799 / 300 is 5 in whole numbers, plus 1 gives
    // 6.
    for (const auto& [trophies, level] : {std::pair{299, 1}, {300, 2}, {1799, 6}, {2100, 8}}) {
        auto ammo = ChooseBotAmmo(offered, 1000);
        DrawBotAmmoLevels(ammo, trophies, tables);
        EXPECT_EQ(ammo.front().Level, level) << trophies;
        EXPECT_EQ(ammo.back().Level, 1);
    }
    // The heavy rule would give 5 here, but these entries get 7 across the whole band.
    for (const int trophies : {1200, 1350, 1499}) {
        std::vector<C_PlayerAmmo> light{{1}, {3}, {4}};
        DrawBotAmmoLevels(light, trophies, tables);
        for (const C_PlayerAmmo& entry : light) EXPECT_EQ(entry.Level, 7) << trophies;
    }
}

}  // namespace
