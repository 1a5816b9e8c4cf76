/*
 * Checks the arithmetic behind the home base: what a shortfall costs in gems, which level an
 * amount of experience gives, and what a building reads from its table. The last test covers the
 * collect message in both directions, through the protocol fixture.
 */
#include "core/state/shared_info.h"
#include "tests/support/protocol_fixture.h"

namespace {

// A reference to the shared cache, not a copy: replacing rows here changes what the buildings
// read.
BuildingLevels& tables = SharedInfo::cache.biuldingLevels;

TEST(Wallet, AShortfallCostsWholeGems) {
    SharedInfo::resources.SetMetal(100);
    // At 50 metal per gem a shortfall is rounded up: 101 against 100 lacks 1 and costs one gem,
    // 151 lacks 51 and costs two.
    for (const auto& [price, gems] : {std::pair{40, 0}, {100, 0}, {101, 1}, {150, 1}, {151, 2}}) {
        EXPECT_EQ(SharedInfo::resources.GemsToCover(price), gems) << price;
    }
    Resource::SetMetalPerGem(40);
    // A rate of 0 is ignored and 40 stays in force: 100 / 40 = 2.5, rounded up to 3.
    Resource::SetMetalPerGem(0);
    EXPECT_EQ(Resource::CalculateMetalToGem(100), 3);
}

TEST(BuildingLevels, XpTakesTheFirstOrNearestRow) {
    for (const auto& [xp, level] : {std::pair{-5, 1}, {50, 1}, {51, 2}, {3250, 10}, {99999, 10}}) {
        EXPECT_EQ(tables.XPLevelOf(xp), level) << xp;
    }
    // Both Exp rows fit 5, and the first in table order wins, although its level is the higher
    // one. The IronMill row is passed over, and an empty table gives level 0.
    tables.Replace({{"IronMill", 1, 0, 9}, {"Exp", 4, 0, 9}, {"Exp", 2, 0, 9}});
    EXPECT_EQ(tables.XPLevelOf(5), 4);
    tables.Replace({});
    EXPECT_EQ(tables.XPLevelOf(5), 0);
}

TEST(Building, ReadsItsOwnTable) {
    Building collector(Building::kMetalCollector);
    collector.Level = 3;
    EXPECT_EQ(std::tuple(collector.CollectRate(), collector.NextLevelCollectRate(), collector.MaxCollectRate()),
              std::tuple(400, 500, 750));
    EXPECT_EQ(std::tuple(collector.CollectorCapacity(), collector.NextLevelCollectorCapacity(),
                         collector.MaxCollectorCapacity()),
              std::tuple(1500, 2000, 2500));
    EXPECT_FALSE(collector.isMaxLeve());
    collector.Level = 5;
    EXPECT_TRUE(collector.isMaxLeve());

    const Building mill(Building::kIronMill);
    EXPECT_TRUE(mill.isMaxLeve());
    EXPECT_EQ(mill.CollectRate() + mill.MaxCollectorCapacity(), 0);
    // The rows are out of order on purpose: the maximum of 900 comes from the highest level, not
    // from the last row. The last column is the level that unlocks a row, so 3 unlocks nothing, 4
    // unlocks level 1 and 8 level 2.
    tables.IronMill = {{"IronMill", 2, 900, 90, 8}, {"IronMill", 1, 400, 40, 4}};
    EXPECT_EQ(mill.MaxCollectorCapacity(), 900);
    EXPECT_EQ(std::tuple(mill.UnlockedLevel(3), mill.UnlockedLevel(4), mill.UnlockedLevel(8)), std::tuple(0, 1, 2));
}

using HomeBaseMessagesTest = ProtocolTest;

TEST_F(HomeBaseMessagesTest, CollectingBringsTheNewTotalInWholeMetal) {
    client().RequestMetalCollect(2);
    EXPECT_THAT(sent, testing::ElementsAre(R"(RequestMetalCollect {"CNumber":2})"));
    EXPECT_EQ(
        Read(client().requestMetalCollectComplete, "requestMetalCollectComplete", R"({"CNumber":2,"metal":950.9})"),
        std::tuple(2, 950));
}

}  // namespace
