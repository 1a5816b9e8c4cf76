/*
 * Sends the three battle pass requests and turns the server's JSON answers into the records that
 * the pass callbacks receive. RegisterPassEvents pairs each answer event with a callback and a
 * reader, and the readers build on one another: the player's pass reads two seasons, a season
 * reads two tracks, a track reads its rewards. The times of a season answer pass through one
 * ServerClock made from that same answer. Reward names are looked up in two tables, one for what a
 * track announces and one for what a claim hands out, because the two use different words.
 */
#include "progression/pass/pass_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "progression/pass/pass_records.h"
#include "shop/chests/chest_messages.h"

namespace {

// Used when an answer has no "NextSeason", so that the countdown still has a moment to run to.
constexpr CalendarTime kNoNextSeason{.year = 2040};

// One row ties a name on the wire to the game's own type. The ammo type stays None except in the
// rows for ammo.
struct RewardKind {
    std::string_view name;
    ShopStuffType type;
    AmmoType ammoType = AmmoType::None;
};

// What a step promises.
constexpr RewardKind kTrackKinds[] = {
    {"metal", ShopStuffType::Metal},
    {"gem", ShopStuffType::Gem},
    {"avatar", ShopStuffType::Avatar},
    {"chest", ShopStuffType::Chest},
    {"randomammo1", ShopStuffType::UnknownAmmo, AmmoType::Ligh},
    {"randomammo2", ShopStuffType::UnknownAmmo, AmmoType::Medium},
    {"randomammo3", ShopStuffType::UnknownAmmo, AmmoType::Heavy},
    {"randomtankcard", ShopStuffType::UnknownTank},
};

// What a claim grants.
constexpr RewardKind kGrantKinds[] = {
    {"Metal", ShopStuffType::Metal},
    {"Gem", ShopStuffType::Gem},
    {"CommonResource", ShopStuffType::Ammo, AmmoType::Ligh},
    {"RareResource", ShopStuffType::Ammo, AmmoType::Medium},
    {"ScarceResource", ShopStuffType::Ammo, AmmoType::Heavy},
    {"Chest", ShopStuffType::Chest},
    {"Avatar", ShopStuffType::Avatar},
    {"Tank", ShopStuffType::Tank},
};

// Moves the times of one answer from the server's clock to the device's.
class ServerClock {
public:
    // Takes the "now" of the answer being read. If the server says 12:00 while the device says
    // 12:05, the lead is five minutes, and an unlock at 13:00 becomes 13:05: still an hour away on
    // either clock.
    explicit ServerClock(const Json& now) : deviceLead_(Time::Wall() - WireTime(now)) {}

    // The fallback is returned without the shift, so it has to be on the device's clock already.
    DateTime TimeOr(const Json& json, std::string_view key, DateTime fallback = {}) const {
        return json.Has(key) ? WireTime(json[key]) + deviceLead_ : fallback;
    }

private:
    Duration deviceLead_;
};

// The match is exact, including case; any other name gives NONE.
ChestType PassChestNamed(std::string_view name) {
    if (name == "PassChest1") return ChestType::PassChest1;
    if (name == "PassChest2") return ChestType::PassChest2;
    if (name == "PassChest3") return ChestType::PassChest3;
    if (name == "PassChest4") return ChestType::PassChest4;
    return ChestType::NONE;
}

// A track is an object with one member per step. The step's number comes from the member's key,
// not from its content.
std::vector<PassReward> ConvertJSonToBattlePassRewards(const Json& track, const ServerClock& clock) {
    return MapMembers(track, [&](const std::string& step, const Json& json) {
        PassReward reward{.id = NumberIn(step),
                          .unlockTime = clock.TimeOr(json, "UnlockTime"),
                          .claimed = json.TextOr("Claimed") == "true"};
        // The name is lowered before the search, so a row in kTrackKinds can only match if it is
        // written in lower case.
        const RewardKind* kind = FindBy(kTrackKinds, &RewardKind::name, Lower(json["Type"].Text()));
        // An unknown type still yields a reward with its step, time and claimed flag, so the step
        // keeps its place in the track. Its type and value stay at the defaults, Metal and 0.
        if (!kind) return reward;
        reward.type = kind->type;
        reward.ammoType = kind->ammoType;
        // A chest is described by its "ChestId" and keeps the value 0; the other types carry a
        // number in "Value".
        if (kind->type == ShopStuffType::Chest) {
            reward.chestType = PassChestNamed(json["ChestId"].Text());
        } else {
            reward.value = json["Value"].LooseInt();
        }
        return reward;
    });
}

// The result is empty when "Info" is absent or not an object. Single texts may be missing as well,
// so a result that is present can still be IsEmpty().
std::optional<BattlePassMetaData> ReadPresentation(const Json& season) {
    const Json* info = season.Find("Info");
    if (!info || !info->IsObject()) return std::nullopt;
    return BattlePassMetaData{.enableLight = info->LooseBoolOr("enableLight", false),
                              .backURL = info->TextOr("backURL"),
                              .foreENURL = info->TextOr("foreENURL"),
                              .foreFAURL = info->TextOr("foreFAURL"),
                              .posterURL = info->TextOr("posterURL"),
                              .tileImageURL = info->TextOr("tileImageURL"),
                              .packDescFA = info->TextOr("packDescFA"),
                              .packDescEN = info->TextOr("packDescEN"),
                              .packDescKO = info->TextOr("packDescKO"),
                              .packDetailsFA = info->TextOr("packDetailsFA"),
                              .packDetailsEN = info->TextOr("packDetailsEN"),
                              .packDetailsKO = info->TextOr("packDetailsKO"),
                              .titleFA = info->TextOr("titleFA"),
                              .titleEN = info->TextOr("titleEN"),
                              .titleKO = info->TextOr("titleKO")};
}

BattlePass ConvertJSonToBattlePass(const Json& json, const ServerClock& clock) {
    return {.id = json.LooseIntOr("Id", 0),
            .startTime = clock.TimeOr(json, "StartTime"),
            .FreeRewareds = ConvertJSonToBattlePassRewards(ObjectOrEmpty(json, "FreeRewards"), clock),
            .PremiumRewards = ConvertJSonToBattlePassRewards(ObjectOrEmpty(json, "PremiumRewards"), clock),
            .PremiumActivated = json.LooseBoolOr("PremActivated", false),
            .metaData = ReadPresentation(json)};
}

// The clock is made before either season is read and serves both, so all times in the result share
// one shift.
PlayerPass ReadPlayerPass(const Json& answer) {
    const Json& json = answer["Result"]["result"];
    const ServerClock clock(json["now"]);
    return {.currentPassStars = json.LooseIntOr("CurrentPassStars", 0),
            .currentPass = ConvertJSonToBattlePass(ObjectOrEmpty(json, "CurrentPass"), clock),
            .prevPassStars = json.LooseIntOr("PrevPassStars", 0),
            .prevPass = ConvertJSonToBattlePass(ObjectOrEmpty(json, "PrevPass"), clock),
            .nextSeasonDateTime = clock.TimeOr(json, "NextSeason", FromLocalCalendar(kNoNextSeason))};
}

C_ChestDetail ReadGrantedChest(const Json& json) {
    C_ChestDetail chest = ConvertJsonToC_ChestDetail(json["ChestContent"]);
    const ChestType kind = AnyChestNamed(json["ChestId"].Text(), ChestType::NONE);
    // The content's own ChestId is replaced only when the name is known; otherwise the one read
    // from "ChestContent" stays.
    if (kind != ChestType::NONE) chest.ChestId = static_cast<int>(kind);
    return chest;
}

// Unlike the track names, these are compared as they come, so the case in kGrantKinds matters. An
// unknown name gives a default Reward, which is Metal with the value 0.
Reward ReadGrant(const Json& json) {
    const RewardKind* kind = FindBy(kGrantKinds, &RewardKind::name, json["Name"].Text());
    if (!kind) return {};
    // The type decides which fields are read: a chest brings its content, an avatar only its
    // number, ammo and tanks a count and an id, and the rest just a count. For a tank the table
    // leaves the ammo type at None.
    switch (kind->type) {
        case ShopStuffType::Chest: return {.type = kind->type, .chestDetail = ReadGrantedChest(json)};
        case ShopStuffType::Avatar: return {.type = kind->type, .id = json["AvatarId"].Int()};
        case ShopStuffType::Ammo:
        case ShopStuffType::Tank:
            return {.type = kind->type,
                    .ammoType = kind->ammoType,
                    .value = json["Count"].Int(),
                    .id = json["Id"].LooseInt()};
        default: return {.type = kind->type, .value = json["Count"].Int()};
    }
}

PassClaimResult ReadClaim(const Json& json) {
    return {.passId = json["id"].Int(),
            .passStep = json["step"].Int(),
            .isPremium = Lower(json["type"].Text()) == "premium",
            .state = json["state"].Text(),
            .reward = ReadOptional(json, "reward", ReadGrant),
            .gem = Truncated(json["gem"]),
            .metal = Truncated(json["metal"])};
}

PassStepResult ReadStepPurchase(const Json& json) {
    return {.state = json["state"].Text(),
            .passId = json["id"].Int(),
            .passStepId = json["step"].Int(),
            .passStars = json.IntOr("stars", -1),
            .playerGem = json["gem"].Int()};
}

}  // namespace

// The keys begin with a capital here and with a small letter in the two requests below. They are
// part of the message, so each must keep its spelling.
bool PassMessages::GetPlayerPass(int PassId, int PrPassId) {
    return EmitIfConnected("GetPlayerPass", {{"PassId", PassId}, {"PrPassId", PrPassId}});
}

// The track goes out as a word, and ReadClaim turns the word in the answer back into a bool.
bool PassMessages::ClaimBattlePass(int passId, int step, bool isPremium) {
    return EmitIfConnected("ClaimBattlePass",
                           {{"passId", passId}, {"passStep", step}, {"rewardType", isPremium ? "premium" : "free"}});
}

bool PassMessages::BuyPassStep(int passId, int passStep) {
    return EmitIfConnected("BuyPassStep", {{"passId", passId}, {"passStep", passStep}});
}

// Until this has run, the answers have no way to the callbacks. Each reader runs first, so a
// callback gets a finished record instead of JSON.
void PassMessages::RegisterPassEvents() {
    On("getPlayerPassComplete", getPlayerPassComplete, ReadPlayerPass);
    On("claimBattlePassComplete", claimBattlePassComplete, ReadClaim);
    On("buyPassStepComlete", buyPassStepComplete, ReadStepPurchase);
}
