#pragma once

#include "core/enums.h"

// A reward reaches the wallet when its icons land, whether or not its screen is still there. It comes as an amount
// that the game knows or as a total that the server names; where they cross, the newest total holds.
inline constexpr float kFlightSeconds = 1;

// An amount of metal, gems, coins or experience on its way into the wallet. A total that comes meanwhile holds it
// already, and then it is not added a second time.
class OwedReward {
public:
    OwedReward(ResourceType resource, int amount);

    void CreditOnLanding() const;
    bool IsOvertaken() const;

private:
    ResourceType resource_;
    int amount_;
    int totalsAtClaim_;
};

// Sets a total of the wallet as the server has it. A negative one is one that the answer left out, and is ignored.
void TakeServerTotal(ResourceType resource, int total);
void TakeServerTotalOnLanding(ResourceType resource, int total);
// For an answer whose handler writes the whole wallet itself.
void NoteServerTotals();
