#pragma once

#include <vector>

struct C_PlayerTank;
struct GameConfig;

// The share of the price that a tank at that level pays, by the catch-up rule of net/player_terms.h, for the tanks
// that the player owns and the factors that the server sent.
float GetPriceMultiplier(const std::vector<C_PlayerTank>& owned, int tankLevel, const GameConfig& config);
