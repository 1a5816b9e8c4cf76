/*
 * Covers clans from the plain rules up to whole sessions with two players. The rule and row tests
 * call functions directly, while those built on ClanHall tap through the real pages as one player
 * and let a second player act by sending messages. Answers and pushed news take time to arrive, so
 * the steps wait for a page or text before they check it. Several tests hold answers back or cut
 * the connection to fix an order of events that would otherwise depend on timing.
 */
#include <gmock/gmock.h>

#include "core/pages/scene_switcher.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "msg/clans.h"
#include "msg/common.h"
#include "social/clan/chat/chat_rows.h"
#include "social/clan/clan_rules.h"
#include "social/clan/page/clan_search.h"
#include "tests/support/clan_steps.h"
#include "tools/harness/second_player.h"
#include "tools/harness/sight.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// The member comes first and the viewer second. A viewer who outranks the member has at least the
// third right, and an elder has no more than that over a plain member. Equal or higher posts give
// a default MemberRights.
TEST(ClanRules, RightsFollowTheRanks) {
    using enum ClanPost;
    const std::tuple<ClanPost, ClanPost, MemberRights> cases[] = {{CoLeader, Leader, {true, true, true}},
                                                                  {Elder, CoLeader, {false, true, true}},
                                                                  {Member, CoLeader, {true, false, true}},
                                                                  {Member, Elder, {false, false, true}},
                                                                  {Elder, Elder, {}},
                                                                  {Leader, CoLeader, {}}};
    for (const auto& [member, viewer, rights] : cases) EXPECT_EQ(RightsOver(member, viewer), rights);
}

TEST(ClanRules, TypedValuesAreKeptInBounds) {
    // Steps are clamped: one down from 250 stops at 0 and one up from 4750 stops at 5000.
    EXPECT_EQ(SteppedTrophyMinimum(250, -1), 0);
    EXPECT_EQ(SteppedTrophyMinimum(4750, 1), 5000);
    // The name is trimmed and counted in characters. This one is a single letter that takes two
    // bytes in UTF-8, so counting bytes or spaces would wrongly accept it.
    EXPECT_FALSE(IsLongEnoughForClanName("  ش "));
    EXPECT_TRUE(IsLongEnoughForClanName("ab"));
    // A province that is not a number gives location 8.
    EXPECT_EQ(LocationOf({.Province = "north"}), 8);
    // The emoji becomes two carets, matching the two units it takes in UTF-16, and the replacement
    // character becomes one. The older symbol at the end is kept.
    EXPECT_EQ(RemoveEmojies("a😀ش\uFFFD☺"), "a^^ش^☺");
}

TEST(ClanRows, ALineShowsItsAgeOnlyAfterAMinuteAndItsDateAfterAMonth) {
    using namespace std::chrono_literals;
    // The clock is read once, so that the ages below are exact; a second reading could push 59
    // seconds over the minute.
    const DateTime now = Time::Wall();
    EXPECT_EQ(MessageAgeText(now - 59s, now), "");
    EXPECT_EQ(MessageAgeText(now - 2h - 30min, now), Text(msg::TimeAgo, TovLibrary::TimeSpanToText(2h + 30min)));
    // The line above builds its expectation with the same time function, so this one checks that
    // the minutes really appear in the text.
    EXPECT_THAT(MessageAgeText(now - 2h - 30min, now), HasSubstr("30"));
    EXPECT_EQ(MessageAgeText(now - std::chrono::days(31), now), TovLibrary::DateToString(now - std::chrono::days(31)));
}

// Starts each test signed in, without a clan and with the clan hall open. The second player is
// built from the harness, so game has to stay declared before other.
class ClanHall : public testing::Test {
protected:
    ClanHall() {
        game.SignIn();
        game.Tap("btnClan");
    }

    bool SoonReads(const std::string& text) {
        return game.WaitFor([&] { return game.Reads(text); }, 5);
    }
    // Creates the clan by message as the second player, without touching the first player's
    // screen. With byApproval the clan takes requests, otherwise applicants enter at once.
    std::string RivalsClan(bool byApproval) {
        const Json charter{{"Name", "Owls"},  {"Flag", 2},         {"Banner", ""},
                           {"Province", "0"}, {"MinTrophyReq", 0}, {"AcceptRequire", byApproval}};
        return other.Send("CreateClan", charter)["ClanId"].Text();
    }
    // The line break submits the search. Tests pass "owls" and "owl", so the search ignores case
    // and accepts part of a name.
    void Apply(const std::string& name) {
        Fill(game, "inputSearch", name + "\n");
        game.Wait(0.5f);
        TapAll(game, {"clanRow", "btnRequest"});
        game.Wait(0.5f);
    }
    void JoinOwls() {
        RivalsClan(false);
        Apply("owls");
        game.Until("ClanChat");
    }
    // Asks as the second player, so it shows what the server holds and not what the first player's
    // screen shows.
    Json OthersMembers() { return other.Send("GetClan")["Members"]; }

    Harness game;
    SecondPlayer other{game, "Mina"};
};

TEST_F(ClanHall, AFounderAcceptsChatsPromotesBroadcastsAndRemoves) {
    // Duplicated messages must not be charged twice: the metal is noted before the clan is made
    // and has to fall by one price.
    game.wire().faults.duplicate = 1;
    const int left = game.Player().metal - SharedInfo::cache.gameConfigs.CreateClanMetalRequire;
    TapAll(game, {"tabCreate", "btnCreate"});
    EXPECT_TRUE(SoonReads(Text(msg::ClanNameTooShort)));
    Fill(game, "inputClanName", "Owls\uE000");
    game.Tap("btnCreate");
    EXPECT_TRUE(SoonReads(Text(msg::TextHasUndrawnCharacter))) << "a character that no font draws";
    // Both bad names were refused on the device, so nothing has been sent yet.
    EXPECT_EQ(game.wire().CountSent("CreateClan"), 0);
    ClearField("inputClanName");
    Fill(game, "inputClanName", " جغدها ");
    // One step of the type makes the clan ask for approval, which the join request below depends
    // on. Rows and buttons count from 0, so flag#6 is sent as flag 7. One step of the trophies
    // gives the 500 checked below.
    TapAll(game, {"type/btnRight", "trophies/btnRight", "btnFlag", "flag#6", "btnSelectLocation", "btnLocation#2",
                  "btnCreate"});
    game.Until("ClanChat");
    EXPECT_EQ(SharedInfo::resources.Metal(), left);

    // Finding the clan by its name without the typed spaces, by flag and by province shows that
    // all three were saved as chosen.
    const Json clan = other.Send("SearchClan", {{"Name", "جغدها"}, {"Flag", 7}, {"Province", "2"}})["Clans"][0];
    EXPECT_EQ(clan["MinTrophyReq"].Int(), 500);
    game.Wait(0.5f);
    other.Send("JoinClan", {{"ClanId", clan["Id"]}});
    game.Tap("btnAccept");
    game.UntilGone("requestRow");
    other.Say("Hello there");
    Fill(game, "inputMessage", "\U000F0000\n");
    EXPECT_TRUE(SoonReads(Text(msg::TextHasUndrawnCharacter)));
    EXPECT_EQ(game.wire().CountSent("ClanMessage"), 0);
    ClearField("inputMessage");
    Fill(game, "inputMessage", "سلام مینا\n");
    EXPECT_TRUE(SoonReads("Hello there"));
    game.Wait(0.5f);
    EXPECT_EQ(other.received.back().payload["Message"]["Message"].Text(), "سلام مینا");

    // The founder is row 0 and the newcomer row 1. The promotion is checked twice, on the
    // founder's screen and in the server's list, where Post 1 is an elder.
    TapAll(game, {"btnClanDetails", "memberRow#1", "btnPromote"});
    game.Wait(0.5f);
    EXPECT_THAT(Sight::Texts("memberRow#1"), Contains(Text(msg::ClanElder)));
    EXPECT_EQ(OthersMembers()[1]["Post"].Int(), 1);
    game.Tap("btnBroadcast");
    Fill(game, "inputBroadcast", "  Train tonight ");
    // The leader cannot leave while another member remains. Once that member is removed further
    // down, the same taps do let the leader out.
    TapAll(game, {"DialogSendClanMessage/btnSend", "btnLeave", "btnYes"});
    EXPECT_TRUE(SoonReads(Text(msg::LeaderMustHandOver)));
    EXPECT_EQ(other.State().inbox.back().text, "Train tonight");

    TapAll(game, {"memberRow#1", "btnKick"});
    game.UntilGone("memberRow#1");
    EXPECT_TRUE(other.Send("GetClan")["Clan"].IsNull());
    game.Tap("DialogClanDetails/btnSettings");
    // The typed text is added to the name in the field, so "!" gives the old name with the mark at
    // its end. The size check also shows that the spaces typed at the start were not kept.
    Fill(game, "DialogClanSettings/inputClanName", "!");
    game.Tap("btnSave");
    game.UntilGone("DialogClanDetails");
    EXPECT_EQ(SharedInfo::playerClan.name.size(), std::string("جغدها!").size());
    TapAll(game, {"btnClanDetails", "btnLeave", "btnYes"});
    game.Until("tabCreate");
}

TEST_F(ClanHall, AnApplicantIsAcceptedWhileAwayAndLaterRemoved) {
    const std::string id = RivalsClan(true);
    Apply("owl");
    EXPECT_TRUE(SoonReads(Text(msg::JoinRequestSent)));
    game.Back();
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("DialogYesNo"));
    game.Quit();
    game.SignIn();  // now the hall has never been shown
    // DoWhat 0 accepts the request. The news must set the player's clan although no clan page
    // exists to receive it.
    other.Send("RequestProcess", {{"ReqId", game.Player().displayId}, {"DoWhat", 0}});
    game.Wait(1);
    EXPECT_EQ(SharedInfo::playerClan.id, id);

    TapAll(game, {"btnClan", "btnClanDetails", "memberRow#0"});
    game.Until("btnProfile");
    // A plain member who opens the founder's row gets the profile button but none of the leader's
    // actions.
    for (const char* button : {"btnKick", "btnPromote", "btnBroadcast"}) EXPECT_FALSE(game.Sees(button)) << button;
    // The removal arrives while the member dialog is open, and the player still has to end up at
    // the tabs for those without a clan.
    other.Send("RevokeMember", {{"MemberId", game.Player().displayId}});
    game.Until("tabCreate");
    EXPECT_FALSE(SharedInfo::playerClan.HasClan());
}

TEST_F(ClanHall, AMatesProfileOpensFromTheChatTheMemberListAndTheInbox) {
    JoinOwls();
    game.Wait(0.5f);
    other.Say("Hi");
    // The profile is loaded after its dialog opens, hence the wait before its texts are read.
    const auto showsMina = [&] {
        game.Wait(1);
        return Holds(Sight::Texts("DialogProfileOtherPlayers"), "Mina");
    };
    TapAll(game, {"textRow", "btnShowProfile"});
    EXPECT_TRUE(showsMina());
    game.Back();
    TapAll(game, {"btnClanDetails", "memberRow#0", "DialogBoxClanMemberManage/btnProfile"});
    EXPECT_TRUE(showsMina());

    // The broadcast is opened after a new sign-in, so its sender has to be known from the stored
    // message and not from the chat seen earlier.
    other.Send("ClanPushMessage", {{"Message", "Train tonight"}});
    game.Quit();
    game.SignIn();
    TapAll(game, {"btnMenu", "btnMessages", "tabClan", "message", "btnShowProfile"});
    EXPECT_TRUE(showsMina());
}

TEST_F(ClanHall, NewsOfAnEarlierClanDoesNotEndANewMembership) {
    JoinOwls();
    // Leaving and rejoining follow closely, so news about the first membership may arrive during
    // the second. The two seconds below give it time to do so before the chat is checked.
    TapAll(game, {"tabSearch", "clanRow", "btnLeave", "btnYes"});
    game.Until("tabCreate");
    TapAll(game, {"clanRow", "btnRequest"});
    game.Wait(2);
    EXPECT_TRUE(game.Sees("ClanChat"));
}

TEST_F(ClanHall, AnswersThatComeAfterTheirDialogHasClosedStillCount) {
    // Answers are held before the first tap, so none can arrive while the dialogs are still open.
    // They are released once the clan's dialog has gone, which leaves the result to be applied
    // without it.
    const auto answerLate = [&](std::initializer_list<const char*> taps) {
        game.wire().holdAnswers = true;
        TapAll(game, taps);
        game.UntilGone("DialogClanDetails");
        game.wire().holdAnswers = false;
        game.Wait(1);
    };
    game.Tap("tabCreate");
    Fill(game, "inputClanName", "Owls");
    TapAll(game, {"btnCreate", "btnClanDetails", "DialogClanDetails/btnSettings"});
    Fill(game, "DialogClanSettings/inputClanName", "!");
    answerLate({"btnSave", "DialogClanSettings/btnClose", "DialogClanDetails/btnClose"});
    EXPECT_TRUE(game.Reads("Owls!"));

    game.Tap("tabSearch");  // where the pushed farewell is not read
    Fill(game, "inputSearch", "Owls\n");
    TapAll(game, {"clanRow", "btnLeave"});
    answerLate({"btnYes", "DialogClanDetails/btnClose"});
    EXPECT_TRUE(game.Sees("tabCreate"));
}

TEST_F(ClanHall, HostileLinesStayInsideTheirRowAndGroupForFiveMinutes) {
    JoinOwls();
    game.Wait(0.5f);
    // The first line has no place to break. The second mixes colour markup, quotes, a placeholder,
    // empty lines, a direction override and an emoji, and its markup must be shown as typed.
    for (const std::string& line : {std::string(300, 'W'), std::string("<color=#ff0000>\"a\", {0}\n\n\nب\u202E😀")}) {
        other.Say(line);
        game.Wait(0.2f);
        // The second line comes about 295 seconds after the first, inside the five minutes, so
        // both share a row. By the time "later" is sent, 0.2 + 295 + 1 + 10 seconds have passed
        // since the second line, so it begins a new row.
        game.SkipTime(std::chrono::seconds(295));
    }
    game.Wait(1);
    const auto rows = Sight::FindVisible("textRow");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(Sight::Texts("textRow"), Contains(HasSubstr("<color=#ff0000>\"a\", {0}")));
    for (const Label* label : rows[0]->GetAllInChildren<Label>()) {
        // The text's bounds are taken to world space, since the label and its row can have
        // different transforms and their own rectangles could not be compared.
        const Rect text = label->object().WorldMatrix().Bounds(label->TextRect());
        EXPECT_FALSE(label->IsCut());
        EXPECT_TRUE(rows[0]->WorldRect().Contains(text.min) && rows[0]->WorldRect().Contains(text.max)) << label->text;
    }
    game.SkipTime(std::chrono::seconds(10));
    other.Say("later");
    game.Until("textRow#1");
}

TEST_F(ClanHall, SavingTwiceRepeatsTwiceUntilTheFirstAnswer) {
    game.Tap("tabCreate");
    Fill(game, "inputClanName", "Owls");
    TapAll(game, {"btnCreate", "btnClanDetails", "DialogClanDetails/btnSettings"});
    // Each save repeats every second until it is answered. The checks come about 2.1 seconds after
    // the first tap, just before the second save would repeat again at 2.5.
    game.wire().holdAnswers = true;
    const int before = game.wire().CountSent("UpdateClan");
    game.Tap("btnSave");
    game.Wait(0.5f);
    game.Tap("btnSave");
    game.Wait(1.6f);
    EXPECT_EQ(game.wire().CountSent("UpdateClan") - before, 5);  // at 0, 1 and 2 s, and at 0.5 and 1.5 s
    game.wire().holdAnswers = false;
    game.UntilGone("DialogClanSettings");
    const int answered = game.wire().CountSent("UpdateClan");
    // Two seconds is longer than the repeat interval, so a save that was still repeating would
    // show up in the count.
    game.Wait(2);
    EXPECT_EQ(game.wire().CountSent("UpdateClan"), answered);
}

TEST_F(ClanHall, ABroadcastThatCannotLeaveKeepsItsDialogAndItsText) {
    game.Tap("tabCreate");
    Fill(game, "inputClanName", "Owls");
    TapAll(game, {"btnCreate", "btnClanDetails", "btnBroadcast"});
    Fill(game, "inputBroadcast", "Train tonight");
    // The connection is cut after the text is typed. A dialog that closed on the tap would lose
    // the message, so it has to stay open with the text in place.
    game.wire().Attach(nullptr);
    game.Wait(0.5f);
    game.Tap("DialogSendClanMessage/btnSend");
    EXPECT_TRUE(SoonReads(Text(msg::NoConnection)));
    EXPECT_TRUE(game.Sees("DialogSendClanMessage"));
    EXPECT_TRUE(game.Reads("Train tonight"));
}

// The chat field has the same duty as the broadcast dialog: a line that could not be sent stays in
// the field.
TEST_F(ClanHall, ALineTypedOfflineIsKept) {
    JoinOwls();
    game.wire().Attach(nullptr);
    game.Wait(0.5f);
    Fill(game, "inputMessage", "anyone?\n");
    EXPECT_TRUE(SoonReads(Text(msg::NoConnection)));
    EXPECT_TRUE(game.Reads("anyone?"));
}

TEST_F(ClanHall, AChallengeIsWithdrawnBehindTheDoorsAndAMatesIsFought) {
    JoinOwls();
    ChooseFriendlyDeck(game);
    game.Tap("btnFriendlyBattle");
    game.Wait(3);
    // Cancelling one's own challenge has to open the doors again, or the player would be stuck
    // behind them.
    game.Tap("btnCancelFriendlyBattle");
    game.Wait(2);
    EXPECT_FALSE(SceneSwitcher::instance->DoorIsClosed());

    const auto challenge = [&] { return other.Send("ClanBattle", {{"Deck", other.Deck()}}); };
    challenge();
    game.Reach("btnAcceptBattle");
    // While answers are held, the player's screen still offers a challenge that has been
    // withdrawn. The tap closes the doors for a battle that cannot start, and the released answers
    // must open them.
    game.wire().holdAnswers = true;
    other.Send("LeftClanBattle", Json::Object());
    game.Tap("btnAcceptBattle");
    EXPECT_TRUE(SceneSwitcher::instance->DoorIsClosed());
    game.wire().holdAnswers = false;
    game.Wait(3);
    EXPECT_FALSE(SceneSwitcher::instance->DoorIsClosed());

    challenge();
    game.Tap("btnAcceptBattle");
    game.Until("battleScene");
    // The challenger has to be told as well, since the battle needs both sides to enter.
    EXPECT_THAT(other.received, Contains(testing::Field(&WireMessage::name, "joinBattleComplete")));
}

TEST_F(ClanHall, AFilterThatPushesTheOtherAlongLetsItComeBack) {
    game.Tap("btnFilters");
    game.Wait(0.5f);
    const auto& filters = DialogManager::instance->GetLastDialog()->object().Require<DialogClanSearchSettings>();
    // One tap for each possible member brings the maximum down to its lowest value from wherever
    // it starts. The rest depends on that, so the next check ends the test if it fails.
    for (int i = 0; i < kMaxClanMembers; ++i) game.Tap("maxMembers/btnLeft");
    ASSERT_FALSE(filters.btnDecMaxMembers->interactable);

    // Raising the minimum to 1 pushes the maximum from 0 to 1, and its lower button has to work
    // again. Lowering the maximum then pulls the minimum back to 0, where its own lower button is
    // disabled.
    game.Tap("minMembers/btnRight");
    EXPECT_EQ(filters.filters.maxClanMembers, 1);
    EXPECT_TRUE(filters.btnDecMaxMembers->interactable);
    game.Tap("maxMembers/btnLeft");
    EXPECT_EQ(filters.filters.minClanMembers, 0);
    EXPECT_FALSE(filters.btnDecMinMembers->interactable);
}

TEST_F(ClanHall, AloneTheComputersLetThePlayerInAndFight) {
    TapAll(game, {"btnFilters", "type/btnRight", "btnOK"});  // from any type down to approval only
    game.Wait(0.5f);
    // This clan must be missing from the list, which shows that the filter was applied before a
    // row is chosen.
    EXPECT_FALSE(game.Reads("Iron Rain"));
    // The second player does nothing in this test, so both the approval and the opponent have to
    // come from the computers.
    TapAll(game, {"clanRow", "btnRequest"});
    game.Until("ClanChat");
    game.Wait(0.5f);
    ChooseFriendlyDeck(game);
    game.Tap("btnFriendlyBattle");
    game.Until("battleScene");
    EXPECT_TRUE(SharedInfo::battleData.players.at(1).IsAI);
}

}  // namespace
