/*
 * Derives progress texts, shares and counts from a season and a star count, and finds when a
 * player who has caught up can go on.
 */
#include "progression/pass/pass_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/core/time.h"

std::string PassProgressText(int stars) {
    return fmt::format("{}/{}", StarsTowardNextPassStep(stars), kStarsPerPassStep);
}

float PassProgressShare(int stars) {
    return Ratio(StarsTowardNextPassStep(stars), kStarsPerPassStep);
}

bool IsUnlocked(const PassReward& reward) {
    return reward.unlockTime <= Time::Wall();
}

int CountReachedRewards(const std::optional<BattlePass>& season, int stars) {
    // An id of -1 marks "no season", as the pass screen sets it.
    if (!season || season->id == -1) return 0;
    const auto count = [stars](const std::vector<PassReward>& track) {
        return static_cast<int>(std::ranges::count_if(track, [stars](const PassReward& reward) {
            return !reward.claimed && reward.id <= ReachedPassStep(stars);
        }));
    };
    return count(season->FreeRewareds) + (season->PremiumActivated ? count(season->PremiumRewards) : 0);
}

std::optional<DateTime> PassEndedUntil(const std::optional<BattlePass>& season, int stars, DateTime nextSeason) {
    if (!season) return nextSeason;
    int lastUnlocked = -1;
    for (const PassReward& reward : season->FreeRewareds) {
        if (IsUnlocked(reward)) lastUnlocked = std::max(lastUnlocked, reward.id);
    }
    // An open step still lies ahead, so the season has not run dry.
    if (ReachedPassStep(stars) < lastUnlocked) return std::nullopt;

    // With steps 1 to 4 open and step 4 reached, the answer is the unlock time of step 5, or the
    // next season if the track has no step 5.
    DateTime endDate = nextSeason;
    for (const PassReward& reward : season->FreeRewareds) {
        if (reward.id == lastUnlocked + 1) endDate = reward.unlockTime;
    }
    return endDate;
}
