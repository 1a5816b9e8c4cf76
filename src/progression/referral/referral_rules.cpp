/*
 * Turns a friend's XP level into a place along the row of gifts, first as an index and then as a
 * fraction of the way. The gifts must be sorted by rising XPLevel, because the search walks back
 * from the end and stops at the first one within reach.
 */
#include "progression/referral/referral_rules.h"

#include "engine/core/lists.h"
#include "engine/core/math.h"
#include "menu/building_levels.h"

namespace {

// Where a level begins, or the nearest one that the table has.
float FirstXpOf(const BuildingLevels& levels, int level) {
    const auto row =
        std::ranges::min_element(levels.Exp, {}, [&](const C_Level& other) { return std::abs(other.Level - level); });
    return row == levels.Exp.end() ? 0 : static_cast<float>(row->LMinValue);
}

}  // namespace

int LastGiftReached(std::span<const ReferralFriendGift> gifts, int xpLevel) {
    int last = Count(gifts) - 1;
    while (last >= 0 && gifts[last].XPLevel > xpLevel) --last;
    return last;
}

float GiftProgress(std::span<const ReferralFriendGift> gifts, const BuildingLevels& levels,
                   const ReferralFriend& invited) {
    const int reached = LastGiftReached(gifts, invited.xpLevel);
    const int last = Count(gifts) - 1;
    // An empty list leaves here with 0, and a single gift with 0 or 1, so the division below never
    // meets a last of 0.
    if (reached < 0) return 0;
    if (reached == last) return 1;
    const float from = FirstXpOf(levels, gifts[reached].XPLevel);
    const float to = FirstXpOf(levels, invited.xpLevel + 1);
    return (reached + InverseLerp(from, to, invited.xp)) / last;
}
