/*
 * Turns the JSON of the server's clan answers into clan records and passes them to the callbacks
 * of ClanMessages. RegisterClanEvents ties each event name to a callback and a reader, and the
 * small readers for summaries, members and feed entries are combined into one for a full clan.
 * Members and outsiders share that reader, except that an outsider's events lack the ranks. Pushed
 * entries have a reader of their own, because their date and content are laid out differently.
 */
#include <algorithm>

#include "core/protocol/wire.h"
#include "net/json.h"
#include "social/clan/clan_messages.h"
#include "social/clan/clan_records.h"

namespace {

using FullClan = std::tuple<std::optional<ClanData>, std::vector<ClanMember>>;

// Only members learn the ranks behind a promotion.
enum class Viewer { Member, Outsider };

// Messages stays empty here, so a search result has no feed; ReadFullClan fills it afterwards.
ClanData ReadSummary(const Json& json) {
    return {.Id = json["Id"].Text(),
            .Name = json["Name"].Text(),
            .Flag = json["Flag"].Int(),
            .Banner = json["Banner"].Text(),
            .Province = json["Province"].Text(),
            .AcceptRequire = json["AcceptRequire"].Bool(),
            .Closed = json["Closed"].Bool(),
            .MinTrophyReq = json["MinTrophyReq"].Int(),
            .MemberCount = json["MemberCount"].Int(),
            .Score = ReadOptional(json, "Score", Truncated).value_or(0)};
}

ClanMember ReadMember(const Json& json) {
    return {.Id = json["Id"].Text(),
            .DisplayId = json["DisplayId"].Text(),
            .Name = json["Name"].Text(),
            .Trophy = json["Trophy"].Int(),
            .Avatar = json["Avatar"].Int(),
            .Post = static_cast<ClanPost>(json["Post"].Int())};
}

ClanMessage ReadEntryHeading(const Json& json) {
    return {.MessageId = json["Id"].Text(),
            .PlayerId = json["SenderId"].Text(),
            .Type = static_cast<ClanMessageType>(json["Type"].Int()),
            .PlayerName = json.TextOr("Name")};
}

// An entry holds either an event about a member or a chat line.
void ReadEntryContent(const Json& json, Viewer viewer, ClanMessage& entry) {
    // MemberId alone decides the kind: without it, the whole value is the chat text.
    if (!json.Has("MemberId")) {
        entry.Message = json.Text();
        return;
    }
    entry.TargetPlayerId = json["MemberId"].Text();
    entry.TargetName = json.TextOr("MemberName");
    // OldPost and NewPost then keep their default, Member, so in an outsider's copy that value
    // says nothing about the real ranks.
    if (viewer == Viewer::Outsider) return;
    entry.OldPost = static_cast<ClanPost>(json.IntOr("CPos", 0));
    entry.NewPost = static_cast<ClanPost>(json.IntOr("BPos", 0));
}

ClanMessage ReadFeedEntry(const Json& json, Viewer viewer) {
    ClanMessage entry = ReadEntryHeading(json);
    ReadEntryContent(json["Message"], viewer, entry);
    entry.Date = WireTime(json["Date"]);
    return entry;
}

ClanMessage ReadJoinRequest(const Json& json) {
    ClanMessage entry = ReadEntryHeading(json);
    entry.PlayerTrophy = json["Trophy"].Int();
    entry.PlayerAvatar = json["Avatar"].Int();
    entry.Date = WireTime(json["Date"]);
    return entry;
}

ClanMessage ReadPushedEntry(const Json& push) {
    const Json& json = push["Message"];
    ClanMessage entry = ReadEntryHeading(json);
    entry.PlayerName = json["Name"].Text();
    // A push is dated by MessageTimeLeft, which lies beside the message, and not by a Date inside
    // it.
    entry.Date = MomentIn(push["MessageTimeLeft"]);
    if (const Json* content = json.Find("Message")) {
        // MemberId takes precedence: content with both keys is read as an event, and content with
        // BattleType alone as a challenge, whose Message stays empty.
        if (content->Has("BattleType") && !content->Has("MemberId")) {
            entry.BattleType = static_cast<ClanBattleType>((*content)["BattleType"].Int());
        } else {
            ReadEntryContent(*content, Viewer::Member, entry);
        }
    }
    return entry;
}

// A server may put a clan's lists and score inside its "Clan" object or beside it.
const Json& HolderOf(const Json& answer, std::string_view key) {
    return answer["Clan"].Has(key) ? answer["Clan"] : answer;
}

FullClan ReadFullClan(const Json& json, Viewer viewer) {
    // The holder is chosen for each key separately, so one answer may have Members inside "Clan"
    // and Requests beside it.
    const auto list = [&](std::string_view key) -> const Json& { return ArrayOrEmpty(HolderOf(json, key), key); };
    WireTime(json["Now"]);  // not used, but an answer without it is malformed
    ClanData clan = ReadSummary(json["Clan"]);
    for (const Json& entry : list("Messages").Items()) clan.Messages.push_back(ReadFeedEntry(entry, viewer));
    for (const Json& request : list("Requests").Items()) clan.Messages.push_back(ReadJoinRequest(request));
    // Feed entries and join requests were appended as two runs, but Messages has to be a single
    // run, oldest first. The sort is stable, so when both carry the same date the feed entry stays
    // ahead of the request.
    std::ranges::stable_sort(clan.Messages, {}, &ClanMessage::Date);
    // Replaces the score from ReadSummary, which looks only inside "Clan".
    clan.Score = ReadOptional(HolderOf(json, "Score"), "Score", Truncated).value_or(0);
    return {std::move(clan), list("Members").Map(ReadMember)};
}

// A missing or null "Clan" is how the server says that there is none, and an unreadable one counts the same.
auto FullClanReader(Viewer viewer) {
    // The viewer is captured by value because the reader outlives this call. The fallback pair
    // holds no clan and no members.
    return
        [viewer](const Json& json) { return TryRead([&] { return ReadFullClan(json, viewer); }).value_or(FullClan{}); };
}

// A missing Result counts as 0, which DialogClanDetails takes as RevokeResult::Removed or
// RankResult::Changed.
int ReadResult(const Json& json) {
    return json.IntOr("Result", 0);
}

// The id comes before the result, as RequestCallback expects; revokeMemberComplete has them the
// other way round.
auto ReadChallengeResult(const Json& json) {
    return std::tuple(json.TextOr("ReqId"), ReadResult(json));
}

}  // namespace

void ClanMessages::RegisterClanEvents() {
    On("searchClanComplete", searchClanComplete, [](const Json& json) { return json["Clans"].Map(ReadSummary); });
    On("joinClanComplete", joinClanComplete,
       [](const Json& json) { return std::tuple(json["Result"].Int(), json.TextOr("ClanId")); });
    On("getClanMembersComplete", getClanMembersComplete, [](const Json& json) {
        return std::tuple(ArrayOrEmpty(json, "Members").Map(ReadMember), json["Already"].Bool());
    });
    On("getClanComplete", getClanComplete, FullClanReader(Viewer::Member));
    On("getOtherClanComplete", getOtherClanComplete, FullClanReader(Viewer::Outsider));
    On("newClanComplete", newClanComplete, [](const Json& json) {
        // The fallback of -1 keeps a missing Metal distinct from a real 0.
        return std::tuple(json["status"].Int(), json.TextOr("ClanId"),
                          ReadOptional(json, "Metal", Truncated).value_or(-1));
    });
    On("clanMessageComplete", clanMessageComplete, [](const Json& json) { return json["Id"].Text(); });
    On("getClanMessage", getClanMessageComplete, ReadPushedEntry);
    On("leftMemberComplete", leftMemberComplete, [](const Json& json) { return json["Result"].Int(); });
    On("revokeMemberComplete", revokeMemberComplete,
       [](const Json& json) { return std::tuple(ReadResult(json), json.TextOr("MemberId")); });
    On("changeMemberPosComplete", changeMemberPosComplete, ReadResult);
    On("updateClanComplete", updateClanComplete, ReadResult);
    On("requestProcessComplete", requestProcessComplete,
       [](const Json& json) { return std::tuple(json["ReqId"].Text(), ReadResult(json)); });
    On("clanBattleComplete", clanBattleComplete, ReadChallengeResult);
    On("leftClanBattleComplete", leftClanBattleComplete, ReadChallengeResult);
}
