/*
 * Counts, per resource, how many totals the server has named, and uses that count to tell whether
 * a credit that lands later still applies. An owed amount or a delayed total remembers the count
 * from its start. If a newer total has moved the count by the time the icons land, the older
 * credit is dropped.
 */
#include "ui/rewards/credits.h"

#include <map>

#include "core/protocol/client.h"
#include "core/state/shared_info.h"

namespace {

// Only ever compared with an earlier reading, so it needs no reset.
std::map<ResourceType, int> totalsReceived;

SafeInt& Balance(ResourceType resource) {
    Resource& wallet = SharedInfo::resources;
    switch (resource) {
        case ResourceType::Gem: return wallet.Gem;
        case ResourceType::Coin: return wallet.Coin;
        case ResourceType::Experience: return wallet.XP;
        // Metal has no case of its own and is reached here.
        default: return wallet.TotalMetal;
    }
}

// The protocol client outlives every screen.
void OnLanding(std::function<void()> credit) {
    client().Invoke("Credit", kFlightSeconds, std::move(credit));
}

}  // namespace

OwedReward::OwedReward(ResourceType resource, int amount)
    : resource_(resource), amount_(amount), totalsAtClaim_(totalsReceived[resource]) {}

void OwedReward::CreditOnLanding() const {
    // Captures a copy, so the reward object may be gone by the time this runs.
    OnLanding([reward = *this] {
        if (!reward.IsOvertaken()) Balance(reward.resource_) += reward.amount_;
    });
}

bool OwedReward::IsOvertaken() const {
    return totalsReceived[resource_] != totalsAtClaim_;
}

void TakeServerTotal(ResourceType resource, int total) {
    if (total < 0) return;
    ++totalsReceived[resource];
    Balance(resource) = total;
}

void TakeServerTotalOnLanding(ResourceType resource, int total) {
    if (total < 0) return;
    // The count rises at once, not on landing. Amounts already in flight are thereby overtaken,
    // and of two delayed totals numbered 5 and 6 only 6 is written.
    OnLanding([resource, total, number = ++totalsReceived[resource]] {
        if (totalsReceived[resource] == number) Balance(resource) = total;
    });
}

void NoteServerTotals() {
    using enum ResourceType;
    for (const ResourceType resource : {Metal, Gem, Coin, Experience}) ++totalsReceived[resource];
}
