#include "menu/wallet.h"

#include "engine/core/math.h"
#include "engine/core/restart.h"

namespace {

int metalPerGem = Resource::kDefaultMetalPerGem;

const ResetOnRestart reset([] { metalPerGem = Resource::kDefaultMetalPerGem; });

}  // namespace

int Resource::GemsToCover(int metalPrice) const {
    return Metal() >= metalPrice ? 0 : CalculateMetalToGem(metalPrice - Metal());
}

int Resource::CalculateMetalToGem(int metal) {
    return CeilToInt(static_cast<float>(metal) / static_cast<float>(metalPerGem));
}

int Resource::MetalPerGem() {
    return metalPerGem;
}

void Resource::SetMetalPerGem(int rate) {
    if (rate >= 1) metalPerGem = rate;
}
