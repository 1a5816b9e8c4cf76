/*
 * Checks the masked numbers, the lookups in the shared tables and what a restart rebuilds. SafeInt
 * and its kin must reckon like plain numbers while keeping the value out of their own bytes. The
 * other tests go through the global cache and SharedInfo, and some overwrite rows there before
 * asking, so they work on shared state.
 */
#include "core/state/shared_info.h"

#include <gmock/gmock.h>

#include <climits>
#include <tuple>

#include "core/util/safe_real.h"
#include "engine/core/lists.h"
#include "engine/core/restart.h"

namespace {

using SharedInfo::cache;
using testing::ElementsAre;

TEST(SafeInt, BehavesAsItsPlainValue) {
    for (const int value : {0, -1, INT_MAX, INT_MIN}) EXPECT_EQ(SafeInt(value).Get(), value);
    // 21 less 30 is -9, and half of that is cut toward zero to -4, as for int; rounding down would
    // give -5.
    EXPECT_EQ((SafeInt(7) * 3 - SafeInt(30)) / 2, -4);
    // The sum must wrap to INT_MIN, although the same overflow on plain signed ints is undefined
    // behaviour.
    EXPECT_EQ(SafeInt(INT_MAX) + 1, INT_MIN);
    EXPECT_LT(SafeInt(1), SafeInt(2));
    EXPECT_ANY_THROW(SafeInt(1) / 0);

    SafeInt disposed = 5;
    disposed.Dispose();
    // A disposed value counts from 0, so this gives 1 and not 6.
    EXPECT_EQ(++disposed, 1);
}

TEST(SafeInt, NeverHoldsThePlainValue) {
    // The cast compiles only while SafeInt is trivially copyable and exactly as large as two ints.
    const auto words = std::bit_cast<std::array<int, 2>>(SafeInt(123456));
    EXPECT_THAT(words, testing::Each(testing::Ne(123456)));
}

TEST(SafeReal, BehavesAsItsPlainValueWithoutHoldingIt) {
    EXPECT_EQ((SafeFloat(1.5f) * 3 - 0.5f) / 8, 0.5f);
    EXPECT_LT(SafeFloat(-2.25f), SafeFloat(0));
    EXPECT_NEAR((++SafeDouble(0.1)).Get(), 1.1, 1e-12);
    const auto words = std::bit_cast<std::array<double, 2>>(SafeDouble(12.5));
    EXPECT_THAT(words, testing::Each(testing::Ne(12.5)));
}

TEST(Cache, TheFirstBattleNeedsNoServerTables) {
    const int rows = Count(cache.AllBulletsInfo);
    // An id is the row's index, so the id equal to the row count is the first to give null.
    for (int id = 0; id < rows; ++id) ASSERT_EQ(cache.GetBullet(id), &cache.AllBulletsInfo.at(id));
    EXPECT_EQ(cache.GetBullet(rows), nullptr);
    EXPECT_THAT(cache.GetBullet(48)->Damage, ElementsAre(15, 10, 10, 10));
    EXPECT_EQ(cache.GetBullet(9)->Damage.size(), 15u);
    EXPECT_EQ(cache.GetBullet(50)->type, AmmoType::Ligh);
    EXPECT_THAT(cache.GetBullet(50)->Damage, ElementsAre(90));
    EXPECT_NE(cache.FindTank(50, 1), nullptr);

    const auto stats = [](const C_TankInfo* row) { return std::tuple(row->MaxHealth, row->Damage, row->Degree.Get()); };
    EXPECT_EQ(stats(cache.FindTank(1, 1)), std::tuple(520, 28, 55));
    EXPECT_EQ(stats(cache.FindTank(1, 2)), std::tuple(600, 35, 60));
}

TEST(Cache, LookUpsAtAndPastTheEndsOfTheirTables) {
    EXPECT_EQ(cache.FindTank(1, 9), nullptr);
    // Tank 1 has no row for level 9, so the one with health 600, its level 2, answers; for tank 99
    // there is no nearest row at all.
    EXPECT_EQ(cache.NearestTank(1, 9)->MaxHealth, 600);
    EXPECT_EQ(cache.NearestTank(99, 1), nullptr);

    // Level 1 starts at exactly 500, and 30000 falls back to 0 instead of staying at 9.
    for (const auto& [rage, level] : {std::pair{499, 0}, {500, 1}, {29999, 9}, {30000, 0}}) {
        EXPECT_EQ(cache.RageLevelOf(rage), level) << rage;
    }
    for (const auto& [arena, factor] : {std::pair{0, 1.f}, {1, 0.6f}, {7, 2.1f}, {8, 1.f}}) {
        EXPECT_EQ(cache.BattleObjectHealthMultiplier(arena), factor) << arena;
    }

    cache.allChests = {{ChestType::WarPack, {{.arena = 1}, {.arena = 2, .GemRequire = 40}}}};
    EXPECT_EQ(cache.ChestContent(ChestType::WarPack, 2)->GemRequire, 40);
    EXPECT_EQ(cache.ChestContent(ChestType::RoyalPack, 2), nullptr);

    // Numbered from 1, as the server numbers them, and the last one female.
    cache.avatars = {{.Id = 1}, {.Id = 2, .IsFemale = true}, {.Id = 3, .IsFemale = true}};
    EXPECT_TRUE(cache.AvatarIsFemale(2));
    EXPECT_TRUE(cache.AvatarIsFemale(3));
    EXPECT_FALSE(cache.AvatarIsFemale(4));
    // A female row numbered -1 exists now, yet the answer stays false, so this is no plain search
    // for an equal Id.
    cache.avatars.push_back({.Id = -1, .IsFemale = true});
    EXPECT_FALSE(cache.AvatarIsFemale(-1));
}

TEST(SharedInfo, TheFirstGiftOfAStepCounts) {
    SharedInfo::TutorialGifts = {{.StepId = 50, .Gem = 1}, {.StepId = 50, .Gem = 2}};
    EXPECT_EQ(SharedInfo::GetTutorialGift(50).Gem, 1);
    EXPECT_EQ(SharedInfo::GetTutorialGift(60).Gem, 0);
}

TEST(SharedInfo, ARestartForgetsThePlayer) {
    // The id, the gems, the tanks and the metal price are first set to values other than those
    // expected below, so the checks pass only if RunAll put them back.
    SharedInfo::playerInfo.PlayerID = "SECRET";
    SharedInfo::resources.Gem = 5;
    cache.AllTanks.clear();
    Resource::SetMetalPerGem(40);
    ResetOnRestart::RunAll();
    EXPECT_EQ(SharedInfo::playerInfo.PlayerID, "TestPlayerId");
    EXPECT_EQ(SharedInfo::resources.Gem, 0);

    // What a battle opened before any sign-in is fought with.
    const auto& ammo = SharedInfo::playerInfo.PlayerAmmoes;
    ASSERT_EQ(ammo.size(), 7u);
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(std::tuple(ammo[id].AmmoId, ammo[id].Level, ammo[id].ResourceCount), std::tuple(id, 1, 7));
    }
    ASSERT_EQ(SharedInfo::bullets.size(), 6u);
    for (int id = 0; id < 6; ++id) EXPECT_EQ(SharedInfo::bullets[id].bltID, id);
    const auto& players = SharedInfo::battleData.players;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(std::tuple(players[0].Id, players[0].Team, players[0].IsAI), std::tuple("TestPlayerId", 1, false));
    EXPECT_EQ(std::tuple(players[1].Id, players[1].Team, players[1].IsAI), std::tuple("TestEnemyId", 2, true));
    EXPECT_EQ(cache.AllTanks.size(), 10u);
    EXPECT_EQ(Resource::MetalPerGem(), 50);
}

}  // namespace
