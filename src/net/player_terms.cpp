/*
 * Works out prices, discounts and gem costs as pure functions of their arguments, each of which
 * rounds and limits its own result.
 */
#include "net/player_terms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace terms {
namespace {

// Rounds up to a whole number; safe for NaN and for what lies beyond an int.
int CeilWhole(float value) {
    using Limits = std::numeric_limits<int>;
    const double up = std::ceil(static_cast<double>(value));
    // NaN alone differs from itself, and becomes 0; the clamp precedes the cast, which is
    // undefined beyond an int.
    return up == up ? static_cast<int>(std::clamp<double>(up, Limits::min(), Limits::max())) : 0;
}

}  // namespace

float CatchUpShare(std::span<const int> ownedLevels, int level, float farBehind, float behind) {
    // Strictly higher: among levels 5, 5 and 3, a tank at 5 pays 1 and one at 3 pays `farBehind`.
    const auto ahead = std::ranges::count_if(ownedLevels, [&](int owned) { return owned > level; });
    if (ahead == 0) return 1;
    return ahead == 1 ? behind : farBehind;
}

int DiscountedPrice(int metal, float share) {
    return CeilWhole(share * static_cast<float>(metal));
}

int DiscountPercent(float share) {
    return CeilWhole((1 - share) * 100);
}

int OfferPrice(int listPrice, int percentOff) {
    if (percentOff <= 0) return listPrice;
    const float share = static_cast<float>(100 - percentOff) / 100;
    // A discount above 100 % makes the share negative and ends at 0.
    return static_cast<int>(
        std::clamp<double>(std::trunc(share * static_cast<float>(listPrice)), 0, std::max(listPrice, 0)));
}

int GemsForMetal(int metal, int metalPerGem) {
    const std::int64_t rate = std::max(metalPerGem, 1);
    // In 64 bits the sum can't overflow: 101 metal at 50 a gem is 150 / 50 = 3.
    return static_cast<int>((std::max<std::int64_t>(metal, 0) + rate - 1) / rate);
}

int GemsToSkip(std::chrono::milliseconds left) {
    const std::chrono::milliseconds perGem = kChestTimePerGem;
    return left.count() <= 0 ? 0 : static_cast<int>((left + perGem - std::chrono::milliseconds{1}) / perGem);
}

}  // namespace terms
