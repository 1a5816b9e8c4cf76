/*
 * Prices missing metal in gems at one rate shared by all wallets, which falls back to the default
 * when the game restarts.
 */
#include "menu/wallet.h"

#include "engine/core/restart.h"
#include "net/player_terms.h"

namespace {

int metalPerGem = Resource::kDefaultMetalPerGem;

const ResetOnRestart reset([] { metalPerGem = Resource::kDefaultMetalPerGem; });

}  // namespace

int Resource::GemsToCover(int metalPrice) const {
    // With 120 metal and a price of 300, only the missing 180 is converted.
    return Metal() >= metalPrice ? 0 : CalculateMetalToGem(metalPrice - Metal());
}

int Resource::CalculateMetalToGem(int metal) {
    return terms::GemsForMetal(metal, metalPerGem);
}

int Resource::MetalPerGem() {
    return metalPerGem;
}

void Resource::SetMetalPerGem(int rate) {
    if (rate >= 1) metalPerGem = rate;
}
