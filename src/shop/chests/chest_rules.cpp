/*
 * Works out what it costs and how long it takes to open a chest, and words its content for the
 * dialogs. The price and the wait both start from the hours that OpenHours finds in the shared
 * arena table. The three OddsOf overloads turn different records into the same set of texts, so a
 * dialog can show any of them alike. SharedInfo::cache has to be filled first: without its rows
 * the hours are 0, and without its bullets all ammo counts as common.
 */
#include "shop/chests/chest_rules.h"

#include <fmt/format.h>

#include <array>
#include <chrono>

#include "core/state/shared_info.h"
#include "engine/core/math.h"
#include "net/player_terms.h"
#include "ui/text/percent.h"

namespace {

// The loop does not stop at a match, so the last row of a kind wins. A kind without a row gives 0.
float OpenHours(ChestType kind) {
    float hours = 0;
    for (const C_ArenaChest& row : SharedInfo::cache.allChests) {
        if (row.chestType == kind) hours = row.OpenTime;
    }
    return hours;
}

std::string Range(int low, int high) {
    return fmt::format("{}-{}", low, high);
}

std::string CountOrChance(bool byChance, int count, int percent) {
    return byChance ? PercentText(percent) : fmt::format("x{}", count);
}

// A guaranteed count of -1 stands for "by chance".
std::string Rarity(int guaranteed, int percent) {
    // Any chance above 0 hides the guaranteed count: (2, 0) gives "x2", but (2, 30) gives the text
    // for 30 percent. A count of -1 shows the percentage even when that is 0.
    return CountOrChance(guaranteed < 0 || percent > 0, guaranteed, percent);
}

}  // namespace

int GemsToOpenAtOnce(ChestType kind) {
    // Keeps the hours as a float until the cast, so 1.5 hours are priced as 5,400,000
    // milliseconds.
    const std::chrono::duration<float, std::ratio<3600>> openTime{OpenHours(kind)};
    return terms::GemsToSkip(std::chrono::duration_cast<std::chrono::milliseconds>(openTime));
}

Duration UnlockDuration(ChestType kind) {
    return std::chrono::hours(ToInt(OpenHours(kind)));
}

ChestOdds OddsOf(const C_ChestContent& content) {
    // Only guaranteed tank cards enter the total. A guaranteed card also wins over a chance here,
    // the reverse of what Rarity does.
    const int tankCards = std::max(content.AbsolutelyTankCard, 0);
    // The -1 that means "by chance" must not count as a number: with 20 cards, rare -1 and scarce
    // 2, common is 20 - 0 - 2 = 18, where the bare -1 would give 19.
    const int common =
        content.resCount - std::max(content.absolutelyRareResource, 0) - std::max(content.absolutelyScarceResource, 0);
    return {.metal = Range(content.fromMetal, content.toMetal),
            .cards = std::to_string(content.resCount + tankCards),
            .common = fmt::format("x{}", common),
            .rare = Rarity(content.absolutelyRareResource, content.probabilityRareResource),
            .scarce = Rarity(content.absolutelyScarceResource, content.probabilityScarceResource),
            .tank = CountOrChance(tankCards == 0 && content.ProbabilityTankCard > 0, tankCards,
                                  content.ProbabilityTankCard)};
}

ChestOdds OddsOf(const C_ChestPreview& preview) {
    struct Share {
        int least;
        int most;

        std::string Worded() const { return least == most ? std::to_string(most) : Range(least, most); }
    };
    // A possible count of 1 or more makes a range from 0 and leaves the guaranteed count out.
    // Otherwise the share is fixed, with -1 taken as 0.
    const auto shareOf = [](int possible, int guaranteed) {
        const int certain = std::max(guaranteed, 0);
        return possible >= 1 ? Share{0, possible} : Share{certain, certain};
    };
    const Share good = shareOf(preview.ProbabilityGoodAmmoCount, preview.AbsolutelyGoodAmmo);
    const Share best = shareOf(preview.ProbabilityBestAmmoCount, preview.AbsolutelyBestAmmo);
    // Common cards are fewest when the other two are at their most, and the other way round. With
    // 10 cards, up to 3 good and 1 best for certain, common runs from 10 - 3 - 1 = 6 to 10 - 0 - 1
    // = 9 and reads "6-9".
    const Share common{preview.AmmoCount - good.most - best.most, preview.AmmoCount - good.least - best.least};
    return {.metal = Range(preview.FromMetal, preview.ToMetal),
            .cards = std::to_string(preview.AmmoCount),
            .common = common.Worded(),
            .rare = good.Worded(),
            .scarce = best.Worded(),
            .tank = {}};
}

ChestOdds OddsOf(const C_ChestDetail& reward) {
    std::array<int, 3> byClass{};  // common, rare, scarce
    const auto add = [&](int ammoId, int count) {
        const GameBullet* bullet = SharedInfo::cache.GetBullet(ammoId);
        // Ammo that the table lacks counts as common, so the total still includes it. The clamp
        // keeps the index within the three classes: a type of 0 counts as common and one of 5 as
        // scarce.
        const int rank = bullet ? static_cast<int>(bullet->type) : 1;
        byClass.at(std::clamp(rank, 1, 3) - 1) += count;
    };
    for (const C_ChestAmmo& cards : reward.ChestAmmo) add(cards.AmmoId, cards.Count);
    for (const C_ChestAmmo& kind : reward.ChestNewAmmo) add(kind.AmmoId, 1);
    int tankCards = 0;
    for (const ChestTankCard& cards : reward.ChestTankCards) tankCards += cards.Count;
    const auto certain = [](int count) { return fmt::format("x{}", count); };
    return {.metal = std::to_string(reward.Metal),
            .cards = std::to_string(byClass[0] + byClass[1] + byClass[2] + tankCards),
            .common = certain(byClass[0]),
            .rare = certain(byClass[1]),
            .scarce = certain(byClass[2]),
            .tank = certain(tankCards)};
}
