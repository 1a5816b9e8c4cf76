/*
 * Checks how decks of ammo ids are filled, validated, chosen and placed within a tank's slots and
 * payload.
 */
#include "garage/deck/deck_rules.h"

#include <gtest/gtest.h>

namespace {

using Ids = std::vector<int>;

C_TankInfo Tank(int slots, int payload) {
    return {.DeckCount = slots, .Payload = payload};
}

const std::vector<DeckAmmo> kOwned{{5, 30}, {10, 10}, {12, 40}, {7, 20}};

TEST(DeckRules, AutoFillPicksLightAmmoThenTradesUp) {
    // The three lightest, 10, 7 and 5, weigh 60; the 30 left over lets 12 take the place of 10.
    EXPECT_EQ(FillDeck(kOwned, 3, 90), (Ids{12, 7, 5}));
    // With 29 left that trade fails, so 12 replaces 7 and adds 20.
    EXPECT_EQ(FillDeck(kOwned, 3, 89), (Ids{10, 12, 5}));
    EXPECT_EQ(FillDeck({{1, 10}, {2, 10}, {3, 25}, {4, 50}, {5, 5}}, 4, 90), (Ids{5, 4, 2, 3}));
    EXPECT_EQ(FillDeck({{1, 10}, {2, 10}, {3, 10}}, 2, 90), (Ids{1, 2}));
    EXPECT_EQ(FillDeck({{1, 60}, {2, 70}}, 3, 50), Ids{});
    EXPECT_EQ(FillDeck(kOwned, 3, 100), (Ids{12, 7, 5}));
    // A trade needs the weight it adds to be left over.
    EXPECT_EQ(FillDeck({{1, 10}, {2, 10}, {3, 95}}, 2, 100), (Ids{1, 2}));
    EXPECT_EQ(FillDeck({{1, 10}, {2, 10}, {3, 95}}, 2, 105), (Ids{3, 2}));
    EXPECT_EQ(FillDeck({}, 3, 100), Ids{});
}

TEST(DeckRules, ADeckMustFillEverySlotWithOwnedAmmoWithinThePayload) {
    EXPECT_TRUE(ValidateDeck(" 5 10 12 ", Tank(3, 80), kOwned));
    EXPECT_FALSE(ValidateDeck("5 10 12", Tank(3, 79), kOwned));
    // A payload of 500 rules out weight as the cause.
    for (const char* text : {"", "5 10", "5 10 12 7", "5 -1 12", "5 10 99", "5 x 12", "5 10 12 x"}) {
        EXPECT_FALSE(ValidateDeck(text, Tank(3, 500), kOwned)) << text;
    }
}

TEST(DeckRules, TheFirstValidDeckWinsAndAutoFillKeepsAMargin) {
    EXPECT_EQ(ChooseDeck({"5 -1 12", "7 10 5", "5 10 12"}, Tank(3, 90), kOwned), (Ids{7, 10, 5}));
    // The full 90 would allow 12, 7, 5; the margin leads to the lighter deck.
    EXPECT_EQ(ChooseDeck({"5 -1 12"}, Tank(3, 90), kOwned), (Ids{10, 12, 5}));
}

TEST(DeckRules, PlacingDropsRepeatsAndLeavesGaps) {
    EXPECT_EQ(PlaceDeck({5, 5, 10}, Tank(3, 100), kOwned), (Ids{5, 10, -1}));
    // 99 is not owned and 12 would make 70, so both leave gaps; 7 comes after the fourth slot.
    EXPECT_EQ(PlaceDeck({5, 99, 12, 10, 7}, Tank(4, 60), kOwned), (Ids{5, -1, -1, 10}));
}

}  // namespace
