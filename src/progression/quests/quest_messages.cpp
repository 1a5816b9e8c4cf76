/*
 * Translates between the server's quest messages and the game's records. `RegisterQuestEvents`
 * ties each event to a callback and a reader; the reader turns the JSON into the callback's
 * arguments, joined in a tuple when there are several. The quests answer is read as two halves,
 * the daily part and the achievements. The daily reader throws on an empty quest or gift or on too
 * many gifts, while the achievements reader skips a progress value that it can't read.
 */
#include "progression/quests/quest_messages.h"

#include <algorithm>
#include <utility>

#include "core/protocol/wire.h"
#include "engine/core/lists.h"
#include "net/json.h"
#include "progression/quests/quest_records.h"

namespace {

// Of several keys in one gift, the last in this list wins.
constexpr std::pair<const char*, DailyGiftType> kGiftKeys[] = {
    {"Metal", DailyGiftType::Metal},      {"Coins", DailyGiftType::Coin},       {"Gem", DailyGiftType::Gem},
    {"AmmoT1", DailyGiftType::AmmoType1}, {"AmmoT2", DailyGiftType::AmmoType2}, {"AmmoT3", DailyGiftType::AmmoType3},
};

// A quest's target and a gift's amount come first, under a name that depends on their kind.
int FirstNumber(const Json& json) {
    if (json.Members().empty()) throw JsonError("a quest or gift is empty");
    return json.Members().front().value.Int();
}

C_Quest ConvertJsonToC_Quest(const std::string& name, const Json& json) {
    // This type carries two numbers, so both are read by name rather than by position: `{"Wins":
    // 3, "Turn": 5}` gives a target of 3 and a limit of 5. Other types keep a limit of 0.
    const bool hasTurnLimit = name == "WinsInTurn";
    return {.name = name,
            .value = hasTurnLimit ? json["Wins"].Int() : FirstNumber(json),
            .gem = json["Gem"].Int(),
            .metal = json["Metal"].Int(),
            .xp = json["Exp"].Int(),
            .turn = hasTurnLimit ? json["Turn"].Int() : 0,
            .Coin = json["Coin"].Int()};
}

std::vector<C_Quest> ReadQuestsWithProgress(const Json& json) {
    std::vector<C_Quest> quests = MapMembers(json["quests"], ConvertJsonToC_Quest);
    for (const auto& [name, progress] : json["questValueList"].Members()) {
        // Progress is matched by quest name. An entry for a quest that isn't in the list is
        // ignored, and a quest without an entry stays at 0.
        if (C_Quest* quest = FindBy(quests, &C_Quest::name, name)) quest->MyValue = Truncated(progress["Value"]);
    }
    return quests;
}

C_CoinChest ReadCoinChest(const Json& json) {
    return {.Coin = json["coin"].Int(),
            .CoinRequire = json["coinRequire"].Int(),
            .ChestType = BattleChestNamed(json["coinsChestType"].Text(), ChestType::AmmoPack)};
}

C_AllDailyGifts ReadGiftTrack(const Json& json) {
    C_AllDailyGifts track{.dailyGiftContentStep = json["dailyGiftContentStep"].LooseInt(),
                          .completeDateTime = MomentIn(json["dailyGiftRemainTime"])};
    const auto& gifts = json["dailyGift"]["Gifts"].Members();
    // The track is a fixed array of three, so a longer list is refused before anything is written
    // past its end. With fewer gifts, the remaining steps stay empty.
    if (gifts.size() > track.allGifts.size()) throw JsonError("more daily gifts than the track has steps");
    for (std::size_t step = 0; step < gifts.size(); ++step) {
        const Json& gift = gifts[step].value;
        track.allGifts[step] = C_DailyGift{.giftType = DailyGiftTypeOf(gift), .value = FirstNumber(gift)};
    }
    return track;
}

C_GetQuestCompleteData ReadDailyQuests(const Json& json) {
    return {.quests = ReadQuestsWithProgress(json),
            .endTime = DeadlineIn(json["rem"]),
            .coinChestData = ReadCoinChest(json),
            .dailyGifts = ReadGiftTrack(json)};
}

C_GetAchivementsData ReadAchievements(const Json& json) {
    constexpr double kLargestValue = 9e18;  // still fits 64 bits
    C_GetAchivementsData achievements;
    for (const auto& [tierId, tier] : ObjectOrEmpty(json, "mainQuestReward").Members()) {
        achievements.claimedList.push_back({tierId, tier["GetReward"].Bool()});
    }
    for (const Json::Member& member : ObjectOrEmpty(json, "mainQuestValue").Members()) {
        const std::optional<double> progress = TryRead([&member] { return member.value.LooseDouble(); });
        // Leaves out just this achievement; the others are still read.
        if (!progress) continue;
        // Converting a double that is out of range to an integer is undefined, so a value such as
        // 1e30 is cut to 9e18 first.
        const double clamped = std::clamp(*progress, -kLargestValue, kLargestValue);
        achievements.achivementsValueList.push_back({member.key, static_cast<std::int64_t>(clamped)});
    }
    return achievements;
}

}  // namespace

DailyGiftType DailyGiftTypeOf(const Json& gift) {
    // The result when none of the keys is present. The loop has no early exit, so a gift with both
    // "Metal" and "AmmoT2" ends as `AmmoType2`.
    DailyGiftType found = DailyGiftType::AmmoType1;
    for (const auto& [key, type] : kGiftKeys) {
        if (gift.Has(key)) found = type;
    }
    return found;
}

bool QuestMessages::GetQuests() {
    return EmitIfConnected("GetQuests");
}

bool QuestMessages::GetPlayerQuest() {
    return EmitIfConnected("GetPlayerQuest");
}

bool QuestMessages::OpenQuest(std::string_view questId, int method, std::string_view type, std::string_view itemId) {
    // The four fields are sent for either method; `method` tells which of them name the reward.
    return EmitIfConnected("OpenQuest", {{"quest", questId}, {"Method", method}, {"Type", type}, {"ItemId", itemId}});
}

// The values in each tuple must stand in the order of the callback's parameters. Several are plain
// ints, so the compiler would not notice two that were swapped.
void QuestMessages::RegisterQuestEvents() {
    On("getQuestsComplete", getQuestsComplete,
       [](const Json& json) { return std::tuple(ReadDailyQuests(json), ReadAchievements(json)); });
    // These quests are read without a progress list, so their `MyValue` stays 0 and can't be used
    // to tell that they are complete.
    On("getPlayerQuestComplete", getPlayerQuestComplete,
       [](const Json& json) { return MapMembers(json["playerQuest"], ConvertJsonToC_Quest); });
    On("openQuestComplete", openQuestComplete, [](const Json& json) {
        return std::tuple(Truncated(json["Gem"]), Truncated(json["Oil"]), Truncated(json["Metal"]));
    });
    On("openMainQuestComplete", openMainQuestComplete, [](const Json& json) {
        return std::tuple(Truncated(json["Gem"]), Truncated(json["Metal"]), Truncated(json["Status"]));
    });
    On("QuestAchive", QuestAchive);
}
