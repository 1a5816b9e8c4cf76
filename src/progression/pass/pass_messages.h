#pragma once

#include "core/protocol/message_family.h"

struct PassClaimResult;
struct PassStepResult;
struct PlayerPass;

// The battle pass: its seasons, the claim of a step's reward and the purchase of the next step.
class PassMessages : public virtual MessageFamily {
public:
    bool GetPlayerPass(int PassId, int PrPassId);  // the cached seasons; -1 for one that is not cached
    bool ClaimBattlePass(int passId, int step, bool isPremium);
    bool BuyPassStep(int passId, int passStep);

    Callback<const PlayerPass&> getPlayerPassComplete;
    Callback<const PassClaimResult&> claimBattlePassComplete;
    Callback<const PassStepResult&> buyPassStepComplete;

protected:
    void RegisterPassEvents();
};
