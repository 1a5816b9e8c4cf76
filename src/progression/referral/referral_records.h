#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/xml_fields.h"
#include "engine/core/date_time.h"
#include "shop/chests/chest_records.h"

// The gift that an inviter may open once a friend reaches an XP level.
struct ReferralFriendGift {
    int XPLevel = 0;
    ShopStuffType giftType = ShopStuffType::Metal;  // Metal, Gem or Chest; Video stands for any other kind
    bool hasTank = false;                           // it comes with a key to the referral tank
    ChestType chestType = ChestType::NONE;
    int value = 0;

    XML_FIELDS(ReferralFriendGift, XPLevel, giftType, hasTank, chestType, value)
};

// A friend who entered the player's invite code.
struct ReferralFriend {
    std::string name;
    int xp = 0;
    int xpLevel = 0;
    int claimedStep = 0;  // the XP level of the last gift opened for this friend
    std::string clanName;
    int clanFlagId = 0;
    std::string id;
};

// Where the player stands in the referral program, as an inviter and as a guest.
struct ReferralFriendsData {
    std::vector<ReferralFriend> friends;
    int referralTankKeys = 0;
    bool referralTankRecieved = false;
    DateTime inviteCodeAvailableTime;  // until when an inviter's code may be entered
    bool invitionCodeEntered = false;
};

// The server's answer to the opening of a friend's gift. Gems and metal are the new totals.
struct ReferralGiftResult {
    std::string status;  // "OK" when opened
    std::string friendId;
    std::optional<ReferralFriend> friendInfo;       // without its id
    ShopStuffType giftType = ShopStuffType::Video;  // Video stands for no known kind
    int giftValue = 0;                              // for a Tank gift, the new total of keys
    std::optional<C_ChestDetail> chestDetail;
    ChestType chestType = ChestType::NONE;
    int gem = 0;
    int metal = 0;
};
