/*
 * Tests the price arithmetic in terms against tables of worked results. Rounding depends on the
 * rule: a catch-up price and a cost in gems go up to the next whole number, an offer's price goes
 * down.
 */
#include "net/player_terms.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(PlayerTerms, ALaggingTankPaysAShareByHowManyTanksAreAhead) {
    const struct {
        std::vector<int> owned;
        int level, fullPrice, price, percent;
    } cases[] = {
        {{5, 3, 2}, 2, 1000, 100, 90}, {{5, 3, 2}, 3, 1000, 300, 70}, {{5, 3, 2}, 5, 1000, 1000, 0},
        {{5, 5, 1}, 5, 1000, 1000, 0}, {{5, 5, 1}, 1, 333, 34, 90},   {{4}, 4, 1000, 1000, 0},
        {{2, 9}, 2, 1500, 451, 70},    {{}, 1, 700, 700, 0},
    };
    for (const auto& each : cases) {
        // With levels 5, 3 and 2, level 2 has two tanks ahead and pays 0.1, level 3 has one and
        // pays 0.3. In float, 1500 times 0.3f lands just above 450 and becomes 451, while 1000
        // times 0.3f is exactly 300.
        const float share = terms::CatchUpShare(each.owned, each.level, 0.1f, 0.3f);
        EXPECT_EQ(terms::DiscountedPrice(each.fullPrice, share), each.price) << each.level;
        EXPECT_EQ(terms::DiscountPercent(share), each.percent) << each.level;
    }
}

TEST(PlayerTerms, AnOfferLosesItsDiscountRoundedDown) {
    for (const auto& [list, off, price] :
         {std::tuple{120, 50, 60}, {55, 10, 49}, {300, 0, 300}, {300, -5, 300}, {300, 100, 0}, {999, 33, 669}}) {
        EXPECT_EQ(terms::OfferPrice(list, off), price) << list << " less " << off << " %";
    }
}

TEST(PlayerTerms, ShortfallsAndWaitsCostWholeGemsRoundedUp) {
    // A rate of 0 charges one gem for each metal, and a negative shortfall costs nothing.
    for (const auto& [metal, rate, gems] : {std::tuple{0, 50, 0},
                                            {1, 50, 1},
                                            {50, 50, 1},
                                            {51, 50, 2},
                                            {220, 50, 5},
                                            {100, 0, 100},
                                            {-5, 50, 0},
                                            {999'999, 7, 142'857}}) {
        EXPECT_EQ(terms::GemsForMetal(metal, rate), gems) << metal << " at " << rate;
    }
    // Each 600 seconds begun cost one gem, so 601 seconds cost 2.
    const std::pair<std::chrono::milliseconds, int> waits[] = {{-20min, 0}, {0s, 0},   {1ms, 1},
                                                               {600s, 1},   {601s, 2}, {3h, 18}};
    for (const auto& [left, gems] : waits) EXPECT_EQ(terms::GemsToSkip(left), gems) << left.count();
}

}  // namespace
