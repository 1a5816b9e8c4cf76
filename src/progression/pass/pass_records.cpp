/*
 * Counts what can be claimed in a season and picks the title that fits the interface language.
 */
#include "progression/pass/pass_records.h"

#include <algorithm>

#include "engine/core/time.h"
#include "ui/text/language.h"

namespace {

int CountClaimable(const std::vector<PassReward>& track, int stars) {
    const DateTime now = Time::Wall();
    return static_cast<int>(std::ranges::count_if(track, [&](const PassReward& reward) {
        // Being reached is not enough: a step reached before its unlock time counts only from that
        // time on.
        return reward.id <= ReachedPassStep(stars) && reward.unlockTime <= now && !reward.claimed;
    }));
}

}  // namespace

bool BattlePassMetaData::IsEmpty() const {
    // Either language's foreground will do, but the background and the poster are both required.
    return backURL.empty() || (foreENURL.empty() && foreFAURL.empty()) || posterURL.empty();
}

const std::string& BattlePassMetaData::GetTitle() const {
    if (CurrentLanguage() == Languages::Persian && !titleFA.empty()) return titleFA;
    if (CurrentLanguage() == Languages::Korean && !titleKO.empty()) return titleKO;
    return titleEN;
}

int BattlePass::GetUnclaimedCount(int stars) const {
    // Premium rewards count only once premium is activated.
    return CountClaimable(FreeRewareds, stars) + (PremiumActivated ? CountClaimable(PremiumRewards, stars) : 0);
}
