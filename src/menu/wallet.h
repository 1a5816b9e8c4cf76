#pragma once

#include "core/util/safe_int.h"

// The player's wallet. The server's answers overwrite it; between them the screens subtract prices and add rewards
// so that the counters move at once. Nothing here clamps: a buyer checks first.
class Resource {
public:
    static constexpr int kDefaultMetalPerGem = 50;

    int Metal() const { return TotalMetal.Get(); }
    void SetMetal(int amount) { TotalMetal = amount; }

    // The gems that make up for the metal missing from a price; 0 when the wallet covers it.
    int GemsToCover(int metalPrice) const;

    static int CalculateMetalToGem(int metal);
    static int MetalPerGem();
    static void SetMetalPerGem(int rate);  // a rate below 1 is ignored

    SafeInt TotalMetal;
    SafeInt Gem;
    SafeInt XP;
    SafeInt Coin;  // towards the quests' coin chest
};
