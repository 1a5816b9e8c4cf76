/*
 * Plays clans through the server's events with several fake clients: a leader, members, applicants
 * and outsiders. `Found` creates the clan and keeps its id in `id`, which `Join` and `Member`
 * send, so it has to run before them unless a test sets `id` itself. What the server pushes
 * gathers in a client's `received`; `Heard` empties that list as it reads it, so tests call it
 * once to drop old messages and again to check the new ones.
 */
#include "server/clans/roster.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The body for both CreateClan and UpdateClan. With the defaults a player gets in at once;
// `byApproval` turns a join into a request, and `minTrophies` sets the least number of trophies.
Json Charter(const std::string& name, bool byApproval = false, int minTrophies = 0) {
    return {{"Name", name},    {"Flag", 4},
            {"Banner", "Hi"},  {"AcceptRequire", byApproval},
            {"Province", "8"}, {"MinTrophyReq", minTrophies}};
}

class Clans : public ServerTest {
protected:
    void Found(bool byApproval = false) {
        id = leader.Ask("CreateClan", Charter("Owls", byApproval), "newClanComplete")["ClanId"].Text();
    }
    int Join(FakeClient& player) {
        return player.Ask("JoinClan", {{"ClanId", id}}, "joinClanComplete")["Result"].Int();
    }
    // Each call brings in a new player and expects result 0, so the clan must be open and have
    // room. Tests that want approval switch it on afterwards.
    FakeClient& Member() {
        FakeClient& member = Veteran();
        EXPECT_EQ(Join(member), 0);
        return member;
    }
    static Json Own(FakeClient& player) { return player.Ask("GetClan", {}, "getClanComplete"); }
    // The target goes by its display id, since players never learn each other's login ids.
    static int SetRank(FakeClient& actor, FakeClient& target, int rank) {
        const Json request{{"MemberId", target.State().displayId}, {"Pos", rank}};
        return actor.Ask("ChangeMemberPos", request, "changeMemberPosComplete")["Result"].Int();
    }
    static int Remove(FakeClient& actor, FakeClient& target) {
        const Json request{{"MemberId", target.State().displayId}};
        return actor.Ask("RevokeMember", request, "revokeMemberComplete")["Result"].Int();
    }
    // Answers join requests and battle challenges alike, which is why a deck goes along each time.
    static int Accept(FakeClient& actor, const std::string& requestId) {
        const Json request{{"ReqId", requestId}, {"DoWhat", 0}, {"Deck", Deck(actor)}};
        const Json answer = actor.Ask("RequestProcess", request, "requestProcessComplete");
        EXPECT_EQ(answer["ReqId"].Text(), requestId);
        return answer["Result"].Int();
    }
    // The player must own some ammo, as `begin()` of an empty map must not be read.
    static std::vector<int> Deck(FakeClient& player) { return {player.State().ammo.begin()->first, -1}; }
    static std::string Challenge(FakeClient& player) {
        return player.Ask("ClanBattle", {{"Type", 0}, {"Deck", Deck(player)}}, "clanBattleComplete")["ReqId"].Text();
    }
    // The types of the entries pushed since the last look.
    static std::vector<int> Heard(FakeClient& player) {
        std::vector<int> types;
        // The exchange takes events of every name, not just clan messages, so a later `Take` finds
        // only what came after this call. The loop keeps the taken list alive until it ends.
        for (const auto& [name, payload] : std::exchange(player.received, {})) {
            if (name == "getClanMessage") types.push_back(payload["Message"]["Type"].Int());
        }
        return types;
    }

    FakeClient& leader = Veteran("Leader");
    std::string id;
};

TEST_F(Clans, FoundingIsPaidOnceAndShowsInTheRecord) {
    // Worked out before the refused attempt, so that the repeat below proves both that the refusal
    // was free and that the price was taken once.
    const int left = leader.State().metal - tables.config.clanMetalPrice;
    EXPECT_EQ(leader.Ask("CreateClan", Charter(" ش "), "newClanComplete")["status"].Int(), 2);
    Found();
    const Json repeat = leader.Ask("CreateClan", Charter("Owls"), "newClanComplete");
    EXPECT_EQ(repeat, (Json{{"status", 1}, {"ClanId", id}, {"Metal", left}}));
    EXPECT_THAT(leader.Details().Dump(), HasSubstr(R"("ClanName":"Owls")"));

    FakeClient& poor = Veteran();
    poor.Edit([](Player& player) { player.metal = 1; });
    EXPECT_EQ(poor.Ask("CreateClan", Charter("Mice"), "newClanComplete")["status"].Int(), 2);
}

TEST_F(Clans, SearchAppliesEveryFilter) {
    Found();
    Veteran().Send("CreateClan", Charter("Hawks", true, 1000));
    Member();
    // Two clans exist: Owls, open and with two members, and Hawks, by approval and with one. Names
    // match by part and without regard to case, and "%" finds nothing because it is taken as a
    // plain character, not as a wildcard.
    const std::pair<Json, std::size_t> cases[] = {
        {Json::Object(), 2},           {{{"Name", "oWL"}}, 1},       {{{"Name", "%"}}, 0},
        {{{"MemberCountFrom", 2}}, 1}, {{{"MemberCountTo", 0}}, 0},  {{{"AcceptRequire", true}}, 1},
        {{{"Province", "9"}}, 0},      {{{"MinTrophyReq", 500}}, 1}, {{{"Flag", 5}}, 0}};
    for (const auto& [filter, found] : cases) {
        EXPECT_EQ(leader.Ask("SearchClan", filter, "searchClanComplete")["Clans"].Size(), found) << filter;
    }
}

TEST_F(Clans, JoiningNeedsTrophiesAndRoom) {
    Found();
    leader.Send("UpdateClan", Charter("Owls", false, 500));
    FakeClient& weak = Veteran();
    weak.Edit([](Player& player) { player.trophies = 499; });
    EXPECT_EQ(Join(weak), 2);
    // `Member` has already joined when `Join` is called, so this is a second join by the same
    // player.
    EXPECT_EQ(Join(Member()), 3);
    // The leader and the member above make two, so the loop starts there and stops when the clan
    // is full.
    for (int members = 2; members < kClanSize; ++members) Member();
    EXPECT_EQ(Join(Veteran()), 2);
}

TEST_F(Clans, ARequestIsFiledOnceAndOnlyOfficersAnswerIt) {
    Found();
    FakeClient& member = Member();
    // Only now, since `Member` above had to get in without approval.
    leader.Send("UpdateClan", Charter("Owls", true));
    FakeClient& applicant = Veteran();
    Heard(leader);
    EXPECT_EQ(Join(applicant), 1);
    EXPECT_EQ(Join(applicant), 1);
    EXPECT_TRUE(applicant.Ask("GetClanMembers", {{"Id", id}}, "getClanMembersComplete")["Already"].Bool());

    const std::string key = Own(member)["Requests"][0]["SenderId"].Text();
    // The refusal leaves the request standing, so the leader can still accept it; after that it is
    // gone and the repeat gets 3.
    EXPECT_EQ(Accept(member, key), 1);
    EXPECT_EQ(Accept(leader, key), 0);
    EXPECT_EQ(Accept(leader, key), 3);
    // The single 3 shows that the second `Join` filed no second request. The 10 and the 4 come
    // with the acceptance.
    EXPECT_EQ(Heard(leader), (std::vector{3, 10, 4}));
    EXPECT_EQ(applicant.Take("getClanMessage")["Message"]["Message"]["MemberId"].Text(), applicant.id);
}

TEST_F(Clans, RanksAreEnforced) {
    Found();
    FakeClient& first = Member();
    FakeClient& second = Member();
    EXPECT_EQ(SetRank(first, second, 1), 1);
    EXPECT_EQ(SetRank(first, first, 3), 1);
    EXPECT_EQ(Remove(first, second), 1);
    EXPECT_EQ(first.Ask("UpdateClan", Charter("Mine"), "updateClanComplete")["Result"].Int(), 2);
    // This event has no answer to check, so the refusal shows only as a warning.
    first.Send("ClanPushMessage", {{"Message", "Obey"}});
    EXPECT_EQ(TakeWarnings().size(), 1u);
    // A leader can't leave while others remain; alone in the clan the same request succeeds and
    // ends it.
    EXPECT_EQ(leader.Ask("LeftMember", {}, "leftMemberComplete")["Result"].Int(), 2);

    // Leadership can't go straight to a plain member: the target has to hold rank 2 first, and
    // then the same order succeeds.
    EXPECT_EQ(SetRank(leader, first, 3), 1);
    EXPECT_EQ(SetRank(leader, first, 2), 0);
    EXPECT_EQ(SetRank(first, second, 2), 1);
    EXPECT_EQ(SetRank(leader, first, 3), 0);
    // The old leader now has rank 2, yet the repeated handover gets 4 rather than the refusal 1.
    EXPECT_EQ(SetRank(leader, first, 3), 4);
    // One order changed two ranks: the old leader fell to 2 as the new one rose to 3.
    EXPECT_EQ(Own(first)["Members"].Map([](const Json& member) { return member["Post"].Int(); }),
              (std::vector{2, 3, 0}));
    EXPECT_EQ(Remove(first, leader), 0);
    // The target is no longer in the clan. On the next line it is the actor who isn't, which gives
    // 3.
    EXPECT_EQ(Remove(first, leader), 4);
    EXPECT_EQ(Remove(leader, second), 3);
}

TEST_F(Clans, OutsidersNeitherReadNorWriteAndNobodyLearnsALoginId) {
    Found();
    FakeClient& member = Member();
    FakeClient& outsider = Veteran();
    // Makes the leader act on the member's rank, so that the pushes checked at the end include one
    // about that.
    SetRank(leader, member, 1);
    leader.Send("ClanMessage", {{"Message", "secret"}, {"Id", "1"}});
    outsider.Send("ClanMessage", {{"Message", "spam"}, {"Id", "2"}});
    EXPECT_THAT(outsider.received, IsEmpty());
    EXPECT_TRUE(Own(outsider)["Clan"].IsNull());

    // With a ClanId the same request answers under another event name and shows the clan as
    // outsiders see it.
    const std::string outside = outsider.Ask("GetClan", {{"ClanId", id}}, "getOtherClanComplete").Dump();
    EXPECT_THAT(outside, testing::AllOf(Not(HasSubstr("secret")), Not(HasSubstr(leader.id))));
    EXPECT_THAT(Own(member).Dump(),
                testing::AllOf(HasSubstr("secret"), Not(HasSubstr("spam")), Not(HasSubstr(leader.id))));
    // Pushes must hide the login id as well as answers do. `Heard` must not run before this, or
    // the loop would have nothing to check.
    for (const auto& event : member.received) EXPECT_THAT(event.payload.Dump(), Not(HasSubstr(leader.id)));
}

TEST_F(Clans, TheLastMemberTakesTheClanAlong) {
    Found();
    EXPECT_EQ(leader.Ask("LeftMember", {}, "leftMemberComplete")["Result"].Int(), 0);
    EXPECT_EQ(leader.Ask("LeftMember", {}, "leftMemberComplete")["Result"].Int(), 1);
    EXPECT_EQ(Join(leader), 2);
}

TEST_F(Clans, AChallengeStandsOnceUntilItIsWithdrawnOrLapses) {
    Found();
    FakeClient& mate = Member();
    Heard(mate);
    const std::string challenge = Challenge(leader);
    EXPECT_EQ(Challenge(leader), challenge);
    leader.Send("LeftClanBattle", {{"ReqId", challenge}});
    leader.Send("ClanBattle", {{"Type", 0}, {"Deck", Deck(leader)}});  // crossed the withdrawal
    EXPECT_EQ(Accept(mate, challenge), 3);
    // One 9 and one 10: the order that crossed the withdrawal set up no second challenge.
    EXPECT_EQ(Heard(mate), (std::vector{9, 10}));

    // After three seconds the same order counts as a new challenge. Seven more let it lapse, and
    // the mate hears the same pair as for a withdrawal.
    Advance(3s);
    Challenge(leader);
    Advance(7s);
    EXPECT_EQ(Heard(mate), (std::vector{9, 10}));
}

TEST_F(Clans, AnAcceptedChallengeIsOneBattleWhateverIsRepeated) {
    Found();
    FakeClient& mate = Member();
    const std::string challenge = Challenge(leader);
    // Neither an outsider nor the challenger can take the challenge up, and their attempts leave
    // it open for the mate.
    EXPECT_EQ(Accept(Veteran(), challenge), 3);
    EXPECT_EQ(Accept(leader, challenge), 3);
    EXPECT_EQ(Accept(mate, challenge), 0);
    EXPECT_EQ(Accept(mate, challenge), 0);
    leader.Send("ClanBattle", {{"Type", 0}, {"Deck", Deck(leader)}});
    // Each side gets the battle twice, once for the acceptance and once for its own repeated
    // order. All four messages must name the same group.
    const Json battle = mate.Take("joinBattleComplete")["GroupId"];
    for (FakeClient* player : {&mate, &leader, &leader})
        EXPECT_EQ(player->Take("joinBattleComplete")["GroupId"], battle);
}

TEST_F(Clans, ComputersKeepALonePlayerCompany) {
    options.insideGame = true;
    RestartOnDisk();
    RestartOnDisk();  // seeds nothing twice
    FakeClient& player = Veteran();
    // The exact count also proves that the second restart added no clans.
    EXPECT_EQ(player.Ask("SearchClan", Json::Object(), "searchClanComplete")["Clans"].Size(),
              tables.files.at("computer_players")["clans"].Size());
    // Stands in for `Found`: `Join` sends whatever `id` holds. The clan asks for approval, so the
    // message that follows shows a computer player accepting the request.
    id = player.Ask("SearchClan", {{"AcceptRequire", true}}, "searchClanComplete")["Clans"][1]["Id"].Text();
    EXPECT_EQ(Join(player), 1);
    Advance(4s);
    EXPECT_THAT(Heard(player), Contains(4));
    Challenge(player);
    Advance(4s);
    EXPECT_EQ(player.Take("joinBattleComplete")["PlayerList"][1]["P_Type"].Int(), 1);

    FakeClient& founder = Veteran();
    founder.Send("CreateClan", Charter("Owls"));
    // The founder invited nobody, so the second member is a computer player that came by itself.
    Advance(15s);
    EXPECT_EQ(Own(founder)["Members"].Size(), 2u);
}

}  // namespace
}  // namespace server
