#pragma once

#include <chrono>
#include <span>

// What the game and the server inside it both work out about a player's wallet and progress. The server is the
// authority, but the game shows a price or a step before it asks, so both must come to the same figure: each rule is
// written here once, and tests/net/player_terms_test.cpp holds it.
namespace terms {

// The most metal, gems or trophies that a player holds, and what a counter shows.
inline constexpr int kCounterLimit = 999'999;

// The tutorial's step of its farewell gift, and its step once it is over.
inline constexpr int kTutorialCompletionStep = 90;
inline constexpr int kTutorialFinishedStep = 95;

// Each step of the pass takes so many stars; steps count from 1.
inline constexpr int kStarsPerPassStep = 15;
constexpr int ReachedPassStep(int stars) {
    return stars / kStarsPerPassStep;
}

// A tank that lags behind the player's best ones is cheaper to upgrade. This is the share of the price that a tank at
// `level` pays, given the levels of all the tanks owned: `farBehind` below two of them, `behind` below one, else all.
float CatchUpShare(std::span<const int> ownedLevels, int level, float farBehind, float behind);

// Both round up in single precision: 0.3 of 1500 is 451, and 0.3 is a discount of 70 %.
int DiscountedPrice(int metal, float share);
int DiscountPercent(float share);

// An offer of the day costs its list price less its discount, in single precision and rounded down; none below 1 %.
int OfferPrice(int listPrice, int percentOff);

// The gems that pay a shortfall of metal: whole ones, rounded up. A rate below 1 counts as 1.
int GemsForMetal(int metal, int metalPerGem);

// A chest opens early for one gem for every ten minutes left or begun; none once it is ready.
inline constexpr std::chrono::minutes kChestTimePerGem{10};
int GemsToSkip(std::chrono::milliseconds left);

}  // namespace terms
