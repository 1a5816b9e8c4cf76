/*
 * Checks the social part of the protocol client in both directions: the text each request puts on
 * the wire, and the records its callbacks receive from a server answer. The JSON constants are
 * base objects that With and Under, from the fixture, combine and alter for each case. The fixture
 * stops the clock at kNow, so dates can be compared exactly.
 */
#include "social/clan/clan_records.h"
#include "social/leaderboard/leaderboard_records.h"
#include "social/profile/profile_records.h"
#include "tests/support/answers_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using SocialMessages = AnswersTest;

constexpr const char* kClan = R"({"Id":"C1","Name":"Lions","Banner":"Roar","Province":"8","AcceptRequire":true,
    "Closed":false,"Flag":4,"MinTrophyReq":250,"MemberCount":2})";
// The later entry, rank, is listed before chat, so the order in the answer differs from the order
// by date.
constexpr const char* kClanLists = R"({"Score":1200.5,
    "Members":[{"Id":"P1","DisplayId":"D1","Name":"Sara","Trophy":700,"Avatar":3,"Post":3}],
    "Requests":[{"Id":"ask","SenderId":"P3","Type":3,"Trophy":40,"Avatar":9,"Date":"2020-01-01T10:00:00.000Z"}],
    "Messages":[{"Id":"rank","SenderId":"P1","Type":8,"Date":"2020-01-01T11:00:00.000Z",
                 "Message":{"MemberId":"P2","MemberName":"Ali","CPos":1,"BPos":2}},
                {"Id":"chat","SenderId":"P1","Name":"Sara","Type":2,"Message":"hi","Date":"2020-01-01T10:00:00.000Z"}]})";
constexpr const char* kServerNow = R"({"Now":"2020-01-01T12:00:00.000Z"})";
// ClanFlag and Winner3Cup are left out on purpose; the tests that need them add them.
constexpr const char* kProfile = R"({"Id":"P1","DisplayName":"Sara","DisplayId":"D1","ClanName":"","SelectedAvatar":3,
    "WinnerSerise":1,"WinnerSeriseMax":4,"WinsCount":9,"Trophy":70,"MaxTrophy":90,"ExpLevel":2,"Exp":60,"Arena":1,
    "GoldMedal":0,"SilverMedal":1,"BronzeMedal":2,"PlayerAvatars":[{"AvatarId":3},{"AvatarId":1}],
    "Avatars":[{"Id":7,"GemRequire":50,"MetalRequire":0,"NonBuyable":"TRUE"}]})";

TEST_F(SocialMessages, RequestsTakeTheirWireForm) {
    client().SearchClan({});
    // A filter that is set to zero is still sent, unlike one left unset. Province travels as text
    // and acceptRequire as a boolean: 8 becomes "8" and 0 becomes false.
    client().SearchClan({.name = "Li", .memberCountFrom = 0, .province = 8, .acceptRequire = 0, .minTrophyRequire = 1});
    client().GetClan();
    client().GetClan("C1");
    client().ChangeMemberPos("P2", ClanPost::CoLeader);
    client().RequestProcess("R", ClanRequestProcess::RecjectJoin);
    // The empty slot, -1, is dropped from this deck, giving [3,7], while ClanBattle below sends
    // the same deck with its -1 kept.
    client().RequestProcess("R", ClanRequestProcess::AcceptJoin, std::vector{3, -1, 7});
    client().ClanBattle(ClanBattleType::Friendly, {3, -1, 7});
    // A blank player id falls back to the display id; otherwise the player id is sent alone.
    client().ClanProfile("D1", "  ");
    client().ClanProfile("D1", "P1");
    client().RequestAvailableAvatars();
    client().GetClanLeaderboard();
    EXPECT_EQ(
        sent,
        (std::vector<std::string>{
            "SearchClan {}",
            R"(SearchClan {"Name":"Li","MemberCountFrom":0,"Province":"8","AcceptRequire":false,"MinTrophyReq":1})",
            "GetClan",
            R"(GetClan {"ClanId":"C1"})",
            R"(ChangeMemberPos {"MemberId":"P2","Pos":2})",
            R"(RequestProcess {"ReqId":"R","DoWhat":1})",
            R"(RequestProcess {"ReqId":"R","DoWhat":0,"Deck":[3,7]})",
            R"(ClanBattle {"Type":0,"Deck":[3,-1,7]})",
            R"(ClanProfile {"DisplayId":"D1"})",
            R"(ClanProfile {"Id":"P1"})",
            "RequestAvailableAvatarBuy",
            "GetClanLeaderBoard",
        }));
}

TEST_F(SocialMessages, ALongChatLineIsCutBetweenCharacters) {
    const std::string start(98, 'a');
    // The limit is 100 UTF-16 units, and 98 are already used. An emoji takes two: it just fits
    // after the start, but after one more letter it would reach 101 and is dropped whole rather
    // than split. Arabic letters take one each, though they are two bytes in UTF-8.
    const std::pair<std::string, std::string> endings[] = {
        {"bc", "bc"}, {"bcd", "bc"}, {"سلام", "سل"}, {"😀!", "😀"}, {"b😀", "b"},
    };
    for (const auto& [typed, kept] : endings) {
        client().ClanMessage(start + typed, "1");
        EXPECT_EQ(sent.back(), ("ClanMessage " + Json{{"Message", start + kept}, {"Id", "1"}}.Dump()));
    }
}

TEST_F(SocialMessages, AClansFeedAndRequestsAreMergedByDate) {
    // The lists may come inside the clan or next to it, and both layouts must read the same.
    const std::string listsInside = With(kServerNow, Under("Clan", With(kClan, kClanLists)));
    const std::string listsBeside = With(With(kServerNow, kClanLists), Under("Clan", kClan));
    const auto entry = [](const char* id) { return Field(&ClanMessage::MessageId, id); };
    for (const std::string& answer : {listsInside, listsBeside}) {
        const auto [clan, members] = Read(client().getClanComplete, "getClanComplete", answer);
        // Chat and ask share the time 10:00, and the message goes ahead of the request; rank, at
        // 11:00, comes last. The score of 1200.5 loses its fraction.
        ASSERT_THAT(clan.value(), FieldsAre("C1", "Lions", 4, "Roar", "8", true, false, 250, 2,
                                            ElementsAre(entry("chat"), entry("ask"), entry("rank")), 1200));
        EXPECT_THAT(members, ElementsAre(FieldsAre("P1", "D1", "Sara", 700, 3, ClanPost::Leader)));
        EXPECT_EQ(clan->Messages[0].Message, "hi");
        EXPECT_EQ(clan->Messages[1].PlayerTrophy, 40);
        EXPECT_EQ(clan->Messages[2].TargetName, "Ali");
        EXPECT_EQ(clan->Messages[2].OldPost, ClanPost::Elder);
        EXPECT_EQ(clan->Messages[2].NewPost, ClanPost::CoLeader);
    }

    // The same entry read through this event has Member as its new post, although its BPos is 2.
    const auto [other, _] = Read(client().getOtherClanComplete, "getOtherClanComplete", listsInside);
    EXPECT_EQ(other.value().Messages.at(2).NewPost, ClanPost::Member);
}

TEST_F(SocialMessages, AMissingOrUnreadableClanIsNoClan) {
    // In turn: no clan, a null clan, no server time, a time with month 13, and a member with only
    // an id. One bad part empties the whole result, members included.
    const std::string answers[] = {
        "{}",
        R"({"Clan":null,"Now":"2020-01-01T12:00:00.000Z"})",
        Under("Clan", kClan),
        With(Under("Clan", kClan), R"({"Now":"2020-13-01T12:00:00.000Z"})"),
        With(kServerNow, Under("Clan", With(kClan, R"({"Members":[{"Id":"P1"}]})"))),
    };
    for (const std::string& answer : answers) {
        EXPECT_THAT(Read(client().getClanComplete, "getClanComplete", answer),
                    FieldsAre(testing::IsFalse(), testing::IsEmpty()))
            << answer;
    }
}

TEST_F(SocialMessages, APushedEntryIsDatedFromNow) {
    const auto push = [&](std::string_view content) {
        const std::string entry =
            With(R"({"Id":"M","SenderId":"P1","Name":"Sara","Type":2})", Under("Message", content));
        // The time left is in milliseconds and negative for the past, so -60000 dates the entry
        // one minute before kNow.
        return ReadOne(client().getClanMessageComplete, "getClanMessage",
                       With(R"({"MessageTimeLeft":-60000})", Under("Message", entry)));
    };
    EXPECT_EQ(push("null").Date, kNow - 1min);
    // The content is a JSON string that itself holds quotes. They stay in the text, so it is not
    // parsed a second time.
    EXPECT_EQ(push(R"("\"hi\"")").Message, "\"hi\"");
    EXPECT_EQ(push(R"({"BattleType":0})").Message, "");
    EXPECT_EQ(push(R"({"MemberId":"P2","BattleType":0})").TargetPlayerId, "P2");
}

TEST_F(SocialMessages, ResultCodesComeInEachAnswersOwnOrder) {
    // Members absent from the answer arrive as defaults, here an empty text and -1. A missing
    // result code in the next answer reads as 0.
    EXPECT_THAT(Read(client().newClanComplete, "newClanComplete", R"({"status":2})"), FieldsAre(2, "", -1));
    EXPECT_THAT(Read(client().revokeMemberComplete, "revokeMemberComplete", R"({"MemberId":"P2"})"),
                FieldsAre(0, "P2"));
    EXPECT_THAT(Read(client().clanBattleComplete, "clanBattleComplete", R"({"Result":3})"), FieldsAre("", 3));
    // These answers have no such defaults: with only one of their members present, the callback is
    // not called.
    EXPECT_TRUE(Drops(client().requestProcessComplete, "requestProcessComplete", {{"Result", 0}}));
    EXPECT_TRUE(Drops(client().joinClanComplete, "joinClanComplete", {{"ClanId", "C1"}}));
}

TEST_F(SocialMessages, AProfileToleratesAnEmptyFlagAndABadStarCount) {
    const auto own = [&](const Json& profile) {
        return ReadOne(client().requestProfileComplete, "requestProfileComplete", Under("profile", profile.Dump()));
    };
    const C_Profile plain = own(Json::Parse(With(kProfile, R"({"Winner3Cup":"abc"})")));
    // An absent flag gives -1, whereas a flag that is present but null, empty or "NULL" gives 0
    // below.
    EXPECT_EQ(plain.ClanFlag, -1);
    EXPECT_EQ(plain.Win3Star, 0);
    EXPECT_THAT(plain.playerAvatars, ElementsAre(3, 1));
    EXPECT_THAT(plain.allAvatars, ElementsAre(FieldsAre(7, 50, 0, true, false)));

    const std::pair<Json, int> flags[] = {{Json(), 0}, {"", 0}, {"NULL", 0}, {12, 12}};
    for (const auto& [flag, number] : flags) {
        // Set is used here because With would take a null member out, and the case would become
        // that of an absent flag.
        EXPECT_EQ(own(Json::Parse(kProfile).Set("ClanFlag", flag)).ClanFlag, number) << flag;
    }

    EXPECT_THAT(
        ReadOne(client().clanProfileComplete, "clanProfileComplete",
                Under("battleProfile", With(kProfile, R"({"SelectedAvatar":null,"QuestMedals":["w1"]})"))),
        testing::AllOf(Field(&C_BotProfile::Avatar, 0), Field(&C_BotProfile::XP, 60), Field(&C_BotProfile::ClanFlag, 0),
                       Field(&C_BotProfile::achivementMedals, ElementsAre("w1"))));
}

TEST_F(SocialMessages, BoardRowsAreReadByPositionWhateverANameHolds) {
    // The first name holds a comma and a colon, which must not shift the fields after it. The
    // third row has only a name: its texts come out empty and its flag -1, the same as for an
    // empty flag.
    const auto [rank, rows, gifts, winners] = Read(client().getLeaderBoardComplete, "getLeaderBoardComplete", R"({
        "Rank":250,"NextReset":"soon","PreviousWinner":[{"DisplayName":"Ali","DisplayId":"D2","ClanName":"","Trophy":5}],
        "Gifts":{"Gift1":1,"Gift2":2,"Gift3":3,"Gift4TO10":4,"Gift11TO100":5,"Gift101TO1000":6,"MinTrophy":1000},
        "Leaders":[{"score":900,"member_data":{"n":"a,b:c","d":"D1","c":"Lions","f":"4"}},
                   {"score":800,"member_data":{"n":"Ali","d":"D2","c":"","f":""}},
                   {"score":700,"member_data":{"n":"Half"}}]})");
    EXPECT_EQ(rank, 250);
    EXPECT_THAT(rows,
                ElementsAre(FieldsAre("a,b:c", "Lions", "D1", ElementsAre(900, 0, 0), 4),
                            FieldsAre("Ali", "", "D2", testing::_, -1), FieldsAre("Half", "", "", testing::_, -1)));
    // "soon" is not a readable date, so the reset time falls back to the present, kNow.
    EXPECT_THAT(gifts, FieldsAre(1, 2, 3, 4, 5, 6, 1000, kNow));
    EXPECT_THAT(winners, ElementsAre(FieldsAre("Ali", "D2", "", 5)));

    // The clan board has no Rank in this answer, which gives 0, and its province arrives as text
    // but is read as a number.
    EXPECT_THAT(Read(client().getClanLeaderBoardComplete, "getClanLeaderBoardComplete",
                     R"({"Leaders":[{"score":50,"member_data":{"i":"C1","n":"Lions","p":"8","m":12,"f":4}}]})"),
                FieldsAre(ElementsAre(FieldsAre(50, "C1", "Lions", 12, 4, 8)), 0));
}

}  // namespace
