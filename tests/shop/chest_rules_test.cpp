/*
 * Checks how chest waits, opening prices and shown odds are worked out from the cached chest list
 * and from a chest's contents.
 */
#include "shop/chests/chest_rules.h"

#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "engine/core/restart.h"

namespace {

using namespace std::chrono_literals;

TEST(ChestRules, TheWaitDropsTheFractionOfAnHourButThePriceKeepsIt) {
    SharedInfo::cache.allChests = {
        {ChestType::AmmoPack, {}, 9}, {ChestType::AmmoPack, {}, 0.5f}, {ChestType::WarPack, {}, 2.7f}};
    // The later AmmoPack entry counts, so its half hour decides and not the 9. Six gems an hour,
    // rounded up, fit both prices: 0.5 gives 3, and 2.7 gives 16.2 and so 17.
    EXPECT_EQ(UnlockDuration(ChestType::AmmoPack), 0h);
    EXPECT_EQ(GemsToOpenAtOnce(ChestType::AmmoPack), 3);
    EXPECT_EQ(UnlockDuration(ChestType::WarPack), 2h);
    EXPECT_EQ(GemsToOpenAtOnce(ChestType::WarPack), 17);
    EXPECT_EQ(UnlockDuration(ChestType::RoyalPack), 0h);
    ResetOnRestart::RunAll();
}

TEST(ChestRules, CardsByChanceAreNotCountedAgainstTheCommonOnes) {
    // Only the 2 scarce cards come off the 14. The -1 is read as none and leaves the sum alone,
    // and the tank card stays a chance.
    const ChestOdds odds = OddsOf(C_ChestContent{
        .resCount = 14, .absolutelyRareResource = -1, .absolutelyScarceResource = 2, .ProbabilityTankCard = 30});
    EXPECT_EQ(odds.common, "x12");
    EXPECT_EQ(odds.rare, "%0");
    EXPECT_EQ(odds.scarce, "x2");
    EXPECT_EQ(odds.tank, "%30");
}

TEST(ChestRules, APreviewGivesRangesForWhatIsOnlyPossible) {
    const ChestOdds odds =
        OddsOf(C_ChestPreview{.AmmoCount = 8, .AbsolutelyGoodAmmo = 1, .ProbabilityBestAmmoCount = 2});
    // Of the 8 cards 1 is surely rare, which leaves 7; the 2 that may turn out scarce lower that
    // to 5 at the least.
    EXPECT_EQ(odds.scarce, "0-2");
    EXPECT_EQ(odds.rare, "1");
    EXPECT_EQ(odds.common, "5-7");
}

}  // namespace
