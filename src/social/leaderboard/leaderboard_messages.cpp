/*
 * Sends the two leaderboard requests and turns their answers from JSON into records. The Get
 * methods report only whether the request could be sent; the rows come later through the
 * callbacks. RegisterLeaderboardEvents ties each answer to its callback with a parser whose tuple
 * must match the callback's parameters in order.
 */
#include "social/leaderboard/leaderboard_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "social/leaderboard/leaderboard_records.h"

namespace {

// Reports success for any text it gets, so in ReadByPosition only a missing member or an
// unreadable number ends the reading.
bool ReadInto(const Json& json, std::string& field) {
    field = json.Text();
    return true;
}

// On failure the field keeps its value, so a record's default survives: ClanFlag stays -1.
bool ReadInto(const Json& json, int& field) {
    const std::optional<int> number = TryRead([&] { return json.LooseInt(); });
    field = number.value_or(field);
    return number.has_value();
}

// A row's details are known by their place, not by their names. The first that is missing or unreadable ends the
// reading, and the row stays on the board with what it has.
template <class... Fields>
void ReadByPosition(const Json& details, Fields&... fields) {
    if (!details.IsObject()) return;
    std::size_t next = 0;
    // The fold runs from left to right and stops at the first false, and the size is checked
    // before next moves on. With two members, a player's name and id are read, and the clan's name
    // and flag keep their defaults.
    static_cast<void>((... && (next < details.Size() && ReadInto(details.Members()[next++].value, fields))));
}

C_LeaderBoard ReadPlayerRow(const Json& json) {
    C_LeaderBoard row{.scores = {json["score"].Int()}};
    // The order of the arguments is the order on the wire, not that of the struct. Swapping two
    // texts would mix them up without an error.
    ReadByPosition(json["member_data"], row.DisplayName, row.DisplayId, row.ClanName, row.ClanFlag);
    return row;
}

ClanLeaderboardRow ReadClanRow(const Json& json) {
    ClanLeaderboardRow row{.score = json["score"].Int()};
    ReadByPosition(json["member_data"], row.clanId, row.clanName, row.province, row.memberCount, row.clanFlag);
    return row;
}

// If NextReset can't be read, the season's end becomes the present wall time and the rest of the
// answer is still used.
C_ResetGift ReadSeasonEnd(const Json& json) {
    const Json& gifts = json["Gifts"];
    return {.gift1st = gifts["Gift1"].Int(),
            .gift2ns = gifts["Gift2"].Int(),
            .gift3th = gifts["Gift3"].Int(),
            .gift4to10 = gifts["Gift4TO10"].Int(),
            .gift10to100 = gifts["Gift11TO100"].Int(),
            .giftOther = gifts["Gift101TO1000"].Int(),
            .MinTrophy = gifts["MinTrophy"].Int(),
            .ResetTime = TryRead([&] { return MomentIn(json["NextReset"]); }).value_or(Time::Wall())};
}

C_PreviousWinner ReadPreviousWinner(const Json& json) {
    return {.DisplayName = json["DisplayName"].Text(),
            .DisplayId = json["DisplayId"].Text(),
            .ClanName = json["ClanName"].Text(),
            .Trophy = json["Trophy"].Int()};
}

}  // namespace

bool LeaderboardMessages::GetLeaderBoard() {
    return EmitIfConnected("GetLeaderBoard");
}

bool LeaderboardMessages::GetClanLeaderboard() {
    return EmitIfConnected("GetClanLeaderBoard");
}

void LeaderboardMessages::RegisterLeaderboardEvents() {
    On("getLeaderBoardComplete", getLeaderBoardComplete, [](const Json& json) {
        return std::tuple(json["Rank"].Int(), json["Leaders"].Map(ReadPlayerRow), ReadSeasonEnd(json),
                          json["PreviousWinner"].Map(ReadPreviousWinner));
    });
    // Here the rows come before the rank, the reverse of the players' answer, and a missing rank
    // becomes 0.
    On("getClanLeaderBoardComplete", getClanLeaderBoardComplete,
       [](const Json& json) { return std::tuple(json["Leaders"].Map(ReadClanRow), json.IntOr("Rank", 0)); });
}
