#pragma once

#include <string>
#include <vector>

#include "core/protocol/message_family.h"

struct ReferralFriendGift;
struct ReferralFriendsData;
struct ReferralGiftResult;

// The referral program: entering an inviter's code, and the gifts that invited friends earn for the inviter.
class ReferralMessages : public virtual MessageFamily {
public:
    bool RequestReferralGifts();
    bool GetReferralFriends();
    bool SetReferId(std::string_view inviterDisplayId);
    bool OpenRefferalFriendGift(std::string_view friendPlayerId, int xpLevel);
    bool ClaimReferralTank();

    Callback<const std::vector<ReferralFriendGift>&> requestreferralGiftsComplete;  // by rising XP level
    Callback<const std::string& /*status*/, const ReferralFriendsData&> getReferralFriendsComplete;
    Callback<const std::string& /*status*/, int /*gem, or -1*/, int /*metal, or -1*/> setReferIdComplete;
    Callback<const ReferralGiftResult&> openReferralFriendGiftComplete;
    Callback<const std::string& /*status*/> claimReferralTankComplete;

protected:
    void RegisterReferralEvents();
};
