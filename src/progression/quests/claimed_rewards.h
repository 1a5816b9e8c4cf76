#pragma once

#include "core/enums.h"

// A claimed reward of metal, gems or coins on its way into the wallet. Totals that the server sends after the claim
// hold it already, and then it is not added a second time.
class OwedReward {
public:
    static constexpr float kFlightSeconds = 1;

    OwedReward(ResourceType resource, int amount);

    void Credit() const;
    // Once its icons have landed, whether or not its screen is still there.
    void CreditOnLanding() const;
    bool IsOvertaken() const;

private:
    ResourceType resource_;
    int amount_;
    int totalsAtClaim_;
};

// Sets a total of the wallet as the server has it. A delayed one gives way to any that comes while it waits.
void TakeServerTotal(ResourceType resource, int total, float delay = 0);
// For an answer whose handler writes the whole wallet itself.
void NoteServerTotals();
