/*
 * Translates between the server's referral events and the game's records. Each request method
 * emits one event, and RegisterReferralEvents ties each answer to a callback and to the reader
 * that builds its arguments. A request does not carry its own handler, so the caller has to bind
 * the matching callback. Unknown gift kinds become Video and several absent fields get defaults,
 * and the panel's code counts on both.
 */
#include "progression/referral/referral_messages.h"

#include <algorithm>
#include <cmath>

#include "core/protocol/wire.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "progression/referral/referral_records.h"
#include "shop/chests/chest_messages.h"

namespace {

// For how long a new account may enter an inviter's code.
constexpr std::chrono::days kInviteCodeWindow{3};

bool SaysTrue(std::string_view text) {
    return Lower(Trim(text)) == "true";
}

// Video marks a row whose kind is not one of the three handled here. GiftValue is a number for
// gems and metal but a chest's name for a chest, so the kind has to be settled before it is read.
ReferralFriendGift ReadGiftRow(const Json& json) {
    ReferralFriendGift gift{.XPLevel = json["XPLevel"].Int(),
                            .giftType = ShopStuffType::Video,
                            .hasTank = SaysTrue(json["HasTank"].Text())};
    const std::string kind = Upper(Trim(json["GiftType"].Text()));
    if (kind == "GEM" || kind == "METAL") {
        gift.giftType = kind == "GEM" ? ShopStuffType::Gem : ShopStuffType::Metal;
        gift.value = json["GiftValue"].Int();
    } else if (kind == "CHEST") {
        gift.giftType = ShopStuffType::Chest;
        gift.chestType = BattleChestNamed(json["GiftValue"].Text(), ChestType::NONE);
    }
    return gift;
}

std::vector<ReferralFriendGift> ReadGiftTable(const Json& json) {
    std::vector<ReferralFriendGift> gifts = json.Map(ReadGiftRow);
    // Friend rows use positions in this table as steps and take claimedIndex + 1 as the next gift,
    // so the levels must rise. Rows of equal level keep the server's order.
    std::ranges::stable_sort(gifts, {}, &ReferralFriendGift::XPLevel);
    return gifts;
}

ReferralFriend ConvertJSonToReferralFriend(const std::string& id, const Json& json) {
    return {.name = json.TextOr("Name"),
            .xp = json.LooseIntOr("XP", 0),
            .xpLevel = json.IntOr("XPLevel", 0),
            .claimedStep = json.IntOr("ClaimedStep", 0),
            .clanName = json.TextOr("Clan"),
            .clanFlagId = json.IntOr("Flag", 0),
            .id = id};
}

// Digits with a decimal point and an exponent, but neither a sign nor a blank before them.
bool IsUnsignedDecimal(std::string_view text) {
    // Cuts the leading digits off text and returns how many there were. The min covers text that
    // is digits to its end, where the search gives npos.
    const auto skipDigits = [&text] {
        const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
        text.remove_prefix(count);
        return count;
    };
    std::size_t digits = skipDigits();
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        digits += skipDigits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." does not. An exponent
    // needs digits of its own, so "12.5e3" passes and "1e" fails.
    if (digits == 0) return false;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
        if (skipDigits() == 0) return false;
    }
    return text.empty();
}

// Despite its name, the key holds the account's age in seconds. Without a sound one the window is closed.
DateTime ReadInviteCodeDeadline(const Json& json) {
    const Json* seconds = json.Find("IsAllowToEnterInvitionCode");
    if (!seconds || !IsUnsignedDecimal(seconds->Text())) return Time::Wall();
    const std::optional<double> age = TryRead([seconds] { return seconds->LooseDouble(); });
    if (!age) return Time::Wall();
    // The deadline is counted from the clock at the moment of reading. An age of 86400.7 seconds
    // is cut to 86400, which is one day, and leaves two days; an age of four days gives a deadline
    // one day in the past.
    return Time::Wall() - FromSeconds(std::trunc(*age)) + kInviteCodeWindow;
}

ReferralFriendsData ReadFriends(const Json& json) {
    return {.friends = MapMembers(json["Friends"], ConvertJSonToReferralFriend),
            .referralTankKeys = json.IntOr("ReferralTankKeys", 0),
            .referralTankRecieved = SaysTrue(json.TextOr("ReferralTankRecieved")),
            .inviteCodeAvailableTime = ReadInviteCodeDeadline(json),
            .invitionCodeEntered = json.LooseBoolOr("IsInvited", false)};
}

// Letter case must match exactly, unlike in ReadGiftRow. An absent or unknown kind becomes Video,
// for which CreditGift books both currencies.
ShopStuffType OpenedGiftNamed(std::string_view name) {
    if (name == "Tank") return ShopStuffType::Tank;
    if (name == "Gem") return ShopStuffType::Gem;
    if (name == "Metal") return ShopStuffType::Metal;
    if (name == "Chest") return ShopStuffType::Chest;
    return ShopStuffType::Video;
}

ReferralGiftResult ReadOpenedGift(const Json& json) {
    const auto readFriend = [](const Json& info) { return ConvertJSonToReferralFriend("", info); };
    ReferralGiftResult gift{.status = json["Status"].Text(),
                            .friendId = json["FriendId"].Text(),
                            .friendInfo = ReadOptional(json, "FriendInfo", readFriend),
                            .giftType = OpenedGiftNamed(json.TextOr("GiftType")),
                            .gem = Truncated(json["playerGem"]),
                            .metal = Truncated(json["playerMetal"])};
    if (gift.giftType == ShopStuffType::Chest) {
        gift.chestType = BattleChestNamed(json["ChestType"].Text(), ChestType::NONE);
        gift.chestDetail = ConvertJsonToC_ChestDetail(json["ChestDetail"]);
    } else if (gift.giftType != ShopStuffType::Video) {
        // For a tank gift this is the count of keys, which ShowKeys and RememberGift take as the
        // new total rather than add to the old one.
        gift.giftValue = json["GiftValue"].Int();
    }
    return gift;
}

}  // namespace

bool ReferralMessages::RequestReferralGifts() {
    return EmitIfConnected("RequestReferralGifts");
}

bool ReferralMessages::GetReferralFriends() {
    return EmitIfConnected("GetReferralFriends");
}

bool ReferralMessages::SetReferId(std::string_view inviterDisplayId) {
    return EmitIfConnected("SetReferId", {{"referId", inviterDisplayId}});
}

// xpLevel is the gift's level from the table, not its index. The key referId carries the friend's
// id here, while SetReferId sends an inviter's display id under the same key.
bool ReferralMessages::OpenRefferalFriendGift(std::string_view friendPlayerId, int xpLevel) {
    return EmitIfConnected("OpenRefferalFriendGift", {{"xpLevel", xpLevel}, {"referId", friendPlayerId}});
}

bool ReferralMessages::ClaimReferralTank() {
    return EmitIfConnected("ClaimReferralTank");
}

void ReferralMessages::RegisterReferralEvents() {
    On("requestreferralGiftsComplete", requestreferralGiftsComplete, ReadGiftTable);
    On("getReferralFriendsComplete", getReferralFriendsComplete,
       [](const Json& json) { return std::tuple(json.TextOr("status"), ReadFriends(json)); });
    On("setReferIdComplete", setReferIdComplete, [](const Json& json) {
        // Gems and metal are both int, so swapping them would still compile; the order must match
        // the callback's parameters.
        return std::tuple(json.TextOr("Status"), json.LooseIntOr("Gem", -1),
                          ReadOptional(json, "Metal", LooseTruncated).value_or(-1));
    });
    On("openReferralFriendGiftComplete", openReferralFriendGiftComplete, ReadOpenedGift);
    On("claimReferralTankComplete", claimReferralTankComplete, [](const Json& json) { return json["Status"].Text(); });
}
