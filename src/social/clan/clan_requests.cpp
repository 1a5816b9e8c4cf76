/*
 * Builds the JSON for each clan request and passes it with the event name to EmitIfConnected,
 * whose result the caller gets back. Nothing here waits for an answer: those arrive separately
 * through the callbacks of ClanMessages. Limits on rank or membership are not checked here either.
 */
#include "engine/text/unicode.h"
#include "net/json.h"
#include "social/clan/clan_messages.h"
#include "social/clan/clan_records.h"

namespace {

constexpr int kEmptyDeckSlot = -1;

// Creating and updating send the same six fields, so an update must carry the unchanged settings
// too, not just the edited ones.
Json ToJson(const ClanSettings& settings) {
    return {{"Name", settings.name},
            {"Flag", settings.flag},
            {"Banner", settings.banner},
            {"Province", settings.province},
            {"AcceptRequire", settings.acceptRequire},
            {"MinTrophyReq", settings.minTrophyReq}};
}

}  // namespace

bool ClanMessages::SearchClan(const ClanFilter& filter) {
    // A filter that is off is left out instead of being sent with its default, so a default
    // ClanFilter sends an empty object. The counts and the flag are off below 0, which makes 0 a
    // real filter value for them.
    Json search = Json::Object();
    if (!filter.name.empty()) search.Set("Name", filter.name);
    if (filter.memberCountFrom >= 0) search.Set("MemberCountFrom", filter.memberCountFrom);
    if (filter.memberCountTo >= 0) search.Set("MemberCountTo", filter.memberCountTo);
    if (filter.flag >= 0) search.Set("Flag", filter.flag);
    if (filter.province >= 1) search.Set("Province", std::to_string(filter.province));
    // The three-way choice becomes an optional boolean: 0 sends false, 1 sends true, and 2 sends
    // no key at all.
    if (filter.acceptRequire == 0 || filter.acceptRequire == 1) search.Set("AcceptRequire", filter.acceptRequire == 1);
    if (filter.minTrophyRequire >= 1) search.Set("MinTrophyReq", filter.minTrophyRequire);
    return EmitIfConnected("SearchClan", search);
}

bool ClanMessages::CreateClan(const ClanSettings& settings) {
    return EmitIfConnected("CreateClan", ToJson(settings));
}

bool ClanMessages::UpdateClan(const ClanSettings& settings) {
    return EmitIfConnected("UpdateClan", ToJson(settings));
}

bool ClanMessages::JoinClan(std::string_view clanId) {
    return EmitIfConnected("JoinClan", {{"ClanId", clanId}});
}

bool ClanMessages::GetClan(std::string_view clanId) {
    return clanId.empty() ? EmitIfConnected("GetClan") : EmitIfConnected("GetClan", {{"ClanId", clanId}});
}

bool ClanMessages::GetClanMembers(std::string_view clanId) {
    return EmitIfConnected("GetClanMembers", {{"Id", clanId}});
}

bool ClanMessages::ClanMessage(std::string_view message, std::string_view msgId) {
    // The limit counts UTF-16 units, so a character outside the basic plane uses two of the 100.
    return EmitIfConnected("ClanMessage", {{"Message", TruncateUtf16(message, kMaxChatLength)}, {"Id", msgId}});
}

bool ClanMessages::LeftMember() {
    return EmitIfConnected("LeftMember");
}

bool ClanMessages::RevokeMember(std::string_view targetPlayerId) {
    return EmitIfConnected("RevokeMember", {{"MemberId", targetPlayerId}});
}

bool ClanMessages::ChangeMemberPos(std::string_view targetPlayerId, ClanPost post) {
    return EmitIfConnected("ChangeMemberPos", {{"MemberId", targetPlayerId}, {"Pos", post}});
}

bool ClanMessages::RequestProcess(std::string_view requestId, ClanRequestProcess doWhat,
                                  std::optional<std::vector<int>> deck) {
    Json request{{"ReqId", requestId}, {"DoWhat", doWhat}};
    // Without a deck the key is absent, while an empty deck still sends an empty list. Unfilled
    // slots are dropped first, so 4, -1, 7 goes out as 4, 7; the deck was passed by value, so the
    // caller's own list keeps its slots.
    if (deck) {
        std::erase(*deck, kEmptyDeckSlot);
        request.Set("Deck", *deck);
    }
    return EmitIfConnected("RequestProcess", request);
}

bool ClanMessages::ClanBattle(ClanBattleType battleType, const std::vector<int>& deck) {
    return EmitIfConnected("ClanBattle", {{"Type", battleType}, {"Deck", deck}});
}

bool ClanMessages::LeftClanBattle(std::string_view requestId) {
    return EmitIfConnected("LeftClanBattle", {{"ReqId", requestId}});
}

bool ClanMessages::ClanPushMessage(std::string_view message) {
    return EmitIfConnected("ClanPushMessage", {{"Message", message}});
}
