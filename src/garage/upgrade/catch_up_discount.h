#pragma once

#include <vector>

struct C_PlayerTank;
struct GameConfig;

// A tank that lags behind the player's best ones is cheaper to upgrade. This is the share of the price that a tank at
// that level pays: the smallest one below the second-best tank, a larger one below the best, else all of it.
float GetPriceMultiplier(const std::vector<C_PlayerTank>& owned, int tankLevel, const GameConfig& config);

// Both round up in single precision, as the server does: 0.3 of 1500 is 451.
int DiscountedPrice(int metal, float multiplier);
int DiscountPercent(float multiplier);
