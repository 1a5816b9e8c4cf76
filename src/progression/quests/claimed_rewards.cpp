/*
 * Adds claimed rewards to the wallet without counting them twice when a server total comes in
 * between. Each total raises a counter for its resource, and a reward or a delayed total is
 * applied only if the counter still stands where it did when it was created.
 */
#include "progression/quests/claimed_rewards.h"

#include <map>

#include "core/state/shared_info.h"
#include "ui/rewards/icon_flight.h"

namespace {

// Only ever compared with an earlier reading, so it needs no reset.
std::map<ResourceType, int> totalsReceived;

SafeInt& Balance(ResourceType resource) {
    Resource& wallet = SharedInfo::resources;
    if (resource == ResourceType::Gem) return wallet.Gem;
    return resource == ResourceType::Coin ? wallet.Coin : wallet.TotalMetal;
}

}  // namespace

OwedReward::OwedReward(ResourceType resource, int amount)
    : resource_(resource), amount_(amount), totalsAtClaim_(totalsReceived[resource]) {}

void OwedReward::Credit() const {
    if (!IsOvertaken()) Balance(resource_) = Balance(resource_).Get() + amount_;
}

void OwedReward::CreditOnLanding() const {
    CreditAfter(kFlightSeconds, [reward = *this] { reward.Credit(); });
}

bool OwedReward::IsOvertaken() const {
    return totalsReceived[resource_] != totalsAtClaim_;
}

void TakeServerTotal(ResourceType resource, int total, float delay) {
    // The counter rises here, not when the total is written, so a delayed total already overtakes
    // rewards still in flight. If 500 is waiting and 620 arrives, the number has moved on and the
    // 500 is dropped.
    const auto take = [resource, total, number = ++totalsReceived[resource]] {
        if (totalsReceived[resource] == number) Balance(resource) = total;
    };
    if (delay > 0) return CreditAfter(delay, take);
    take();
}

void NoteServerTotals() {
    for (const ResourceType resource : {ResourceType::Metal, ResourceType::Gem, ResourceType::Coin}) {
        ++totalsReceived[resource];
    }
}
