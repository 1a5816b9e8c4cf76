#pragma once

#include <span>

#include "progression/referral/referral_records.h"

struct BuildingLevels;

// The index of the last gift that an XP level earns; -1 when it earns none.
int LastGiftReached(std::span<const ReferralFriendGift> gifts, int xpLevel);

// How far a friend has come from the first gift (0) to the last (1), the gifts lying evenly along the way.
float GiftProgress(std::span<const ReferralFriendGift> gifts, const BuildingLevels& levels,
                   const ReferralFriend& invited);
