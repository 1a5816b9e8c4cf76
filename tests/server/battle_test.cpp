/*
 * Plays whole battles against the server by sending the events a game client would send. A search
 * leads to a match, against a bot or another player, and the battle starts once the players are
 * ready. A bot battle is then settled by one report of the final healths. An online battle runs in
 * turns, and each turn passes four barriers in a fixed order: move, aim, health and next turn. The
 * tests read the answers and the stored player side by side, so a result that is announced but not
 * booked is noticed.
 */
#include "server/battle/battle.h"

#include "net/battle_terms.h"
#include "server/battle/battles.h"
#include "server/players/economy.h"
#include "tests/server/battle_fixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using std::chrono::seconds;

using Matchmaking = ServerTest;
using BotBattle = ServerTest;

TEST_F(Matchmaking, APlayerLeftAloneGetsABotAndRepeatsGetTheSameOne) {
    FakeClient& client = Veteran();
    // The joins go out at seconds 0 to 4 and stay unanswered. The one below, at second 5, gets the
    // bot.
    for (int second = 0; second < 5; ++second, Advance(1s)) client.Send("JoinBattle", kJoin);
    EXPECT_THAT(client.TakeNames(), IsEmpty());

    const Json match = client.Ask("JoinBattle", kJoin, "joinBattleComplete");
    const Json& bot = match["PlayerList"][1];
    EXPECT_EQ(match["PlayerList"][0]["Id"].Text(), client.id);
    EXPECT_EQ(match["BackgroundId"].Int(), 7);
    EXPECT_EQ(bot["P_Type"].Int(), 1);
    // The bot is picked close to the player: within 50 trophies and one tank level.
    EXPECT_NEAR(bot["Trophy"].Int(), client.State().trophies, 50);
    EXPECT_NEAR(bot["TankLevel"].Int(), client.State().Tank().level, 1);
    EXPECT_GE(match["PlayerAmmo"].Size(), 10);
    EXPECT_THAT(client.State().Tank().deck, ElementsAre(5, 12));

    // A repeated join returns the running match and does not start another. Leaving the search
    // then answers 0, because there is no search left to leave; a cancel in time answers 1.
    EXPECT_EQ(client.Ask("JoinBattle", kJoin, "joinBattleComplete"), match);
    EXPECT_EQ(client.Ask("LeftSearch", {}, "leftSearchComplete")["s"].Int(), 0);
}

TEST_F(Matchmaking, ABadDeckIsRefused) {
    FakeClient& client = Beginner();
    // No deck at all, a card the beginner does not hold, and the same card twice.
    for (const Json& deck : {Json(), Json(std::vector{50}), Json(std::vector{5, 5})}) {
        client.Send("JoinBattle", {{"Count", 0}, {"Deck", deck}});
        EXPECT_THAT(client.TakeNames(), ElementsAre("joinBattleError")) << deck;
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("refused a battle to \"Rookie\" #"))) << deck;
    }
}

TEST_F(Matchmaking, ACancelledOrSilentSearchIsNotPaired) {
    FakeClient& silent = Beginner();
    // A searching game repeats its join. This one sends a single join and is quiet for five
    // seconds, so it counts as gone.
    silent.Send("JoinBattle", kJoin);
    Advance(5s);
    FakeClient& cancelling = Beginner();
    cancelling.Send("JoinBattle", kJoin);
    // The 1 confirms that the search was cancelled. The join sent after it must not bring the
    // search back to life.
    EXPECT_EQ(cancelling.Ask("LeftSearch", {}, "leftSearchComplete")["s"].Int(), 1);
    cancelling.Send("JoinBattle", kJoin);  // was on its way

    // Two earlier searches could be paired with this one, and neither may be.
    FakeClient& searching = Beginner();
    searching.Send("JoinBattle", kJoin);
    EXPECT_THAT(searching.TakeNames(), IsEmpty());
    EXPECT_THAT(silent.TakeNames(), IsEmpty());
}

TEST_F(BotBattle, IsSettledOnceByTheFinalHealths) {
    struct Case {
        float own, bot;  // shares of full health
        int winner, stars, metal;
    };
    // The higher health wins and equal healths are a draw, shown as winner 0. The metal fits 70
    // for each star of a win: 3 stars give 210 and 2 give 140. A loss or a draw brings none,
    // whatever its stars.
    const Case cases[] = {{0.5f, 0, 1, 3, 210}, {0.5f, 0.3f, 1, 2, 140}, {0, 0.6f, 2, 1, 0}, {0, 0, 0, 3, 0}};
    for (const Case& test : cases) {
        FakeClient& client = Veteran();
        // A copy, because the stored player changes when the battle is settled.
        const Player before = client.State();
        const Json players = StartBotBattle(*server, client)["PlayerList"];
        // Shares are turned into points with the health each tank has in this match, since the
        // bot's tank can differ from one match to the next.
        const int own = static_cast<int>(test.own * players[0]["Health"].Float());
        const int bot = static_cast<int>(test.bot * players[1]["Health"].Float());
        const Json result = ReportBotBattle(client, own, bot);
        EXPECT_EQ(result["WinnerTeam"].Int(), test.winner);
        EXPECT_EQ(result["Cup"].Int(), test.stars);
        EXPECT_EQ(result["MetalReward"].Int(), test.metal);
        // Together these two lines also cover the draw: with winner 0 the change may be neither
        // above nor below zero, so it is 0.
        EXPECT_EQ(result["Trophy"].Int() > 0, test.winner == 1);
        EXPECT_EQ(result["Trophy"].Int() < 0, test.winner == 2);

        // The second report claims a clear win, and the client then leaves. Neither may change the
        // settled result or be booked on top of it.
        EXPECT_EQ(ReportBotBattle(client, 1000, 0), result);
        client.Send("LeftBattle");
        const Player after = client.State();
        EXPECT_EQ(after.trophies - before.trophies, result["Trophy"].Int());
        EXPECT_EQ(after.metal - before.metal, test.metal);
        // Each case has a fresh player without wins, so the count is 1 after a win and 0
        // otherwise.
        EXPECT_EQ(after.wins, test.winner == 1);
        EXPECT_GT(after.xp, before.xp);
    }
}

TEST_F(BotBattle, AStagedOneIsOnItsMapWithItsHand) {
    const std::vector<int> hand = {63, 33, 5};
    // The settings are changed before the join, and the beginner is checked not to own card 63, so
    // that it must come from the staged hand.
    server->Settings().stagedBattle = StagedBattle{.map = 41, .hand = hand};
    FakeClient& client = Beginner();
    ASSERT_FALSE(client.State().ammo.contains(63));

    const Json match = StartBotBattle(*server, client);
    EXPECT_EQ(match["MapId"].Int(), 41);
    EXPECT_EQ(match["BattleObjects"].Size(), 0) << "a map of no arena has nowhere to hide gifts";
    EXPECT_EQ(client.State().Tank().deck, hand) << "whatever deck the search asked with";
    EXPECT_TRUE(client.State().ammo.contains(63));
    // The first battle has to be settled, or the next join would return the same match again.
    ReportBotBattle(client, 1000, 0);

    // The map is read from the settings for each new battle, so changing it between two battles is
    // enough.
    server->Settings().stagedBattle->map = 12;
    EXPECT_EQ(StartBotBattle(*server, client)["MapId"].Int(), 12);
}

TEST_F(BotBattle, EndsAfterTheLastTurnAndLeavingItIsALoss) {
    FakeClient& client = Veteran();
    const int trophies = client.State().trophies;
    // With t at 0 the ping reports just what the server knows, so it can be used to ask whether
    // the battle still exists.
    const auto exists = [&] { return client.Ask("SendAIPing", {{"i", 3}, {"t", 0}}, "getAIPong")["game"].Int() == 1; };
    const Json first = StartBotBattle(*server, client);
    client.Ask("AIRequestNextTurn", {{"Turn", terms::kLastTurn}}, "AIRequestNextTurnComplete");
    // Asking for a turn past the last one brings the end of the battle in place of a new turn.
    EXPECT_EQ(client.Ask("AIRequestNextTurn", {{"Turn", terms::kLastTurn + 1}}, "GameMode")["GameMode"].Int(), 5);
    // Ten silent minutes do not remove a bot battle. It waits for a report or for the player to
    // leave.
    Advance(10min);
    EXPECT_TRUE(exists());

    // The healths sent along show the player far ahead, and leaving still costs trophies.
    client.Send("LeftBattle", {{"health", 3000}, {"AIhealth", 1}});
    EXPECT_FALSE(exists());
    EXPECT_LT(client.State().trophies, trophies);
    EXPECT_NE(StartBotBattle(*server, client)["GroupId"], first["GroupId"]);
}

TEST_F(BotBattle, AFriendlyOneBringsNothing) {
    FakeClient& client = Veteran();
    const Player before = client.State();
    server->Transact([&](World& world) {
        Player& mate = CreatePlayer(world, "Mate", 1);
        // The mate is marked as a computer player, so the client gets a bot's match and can settle
        // it by its own report.
        mate.computer = true;
        EXPECT_TRUE(StartFriendlyBattle(world, mate, world.players.Get(client.id)));
    });
    // Taken and not asked for: the match is sent to the client without a join of its own.
    EXPECT_TRUE(client.Take("joinBattleComplete").Has("PlayerAmmo"));
    client.Ask("ReadyForBattle", {}, "startBattle");
    const Json result = ReportBotBattle(client, 1000, 0);
    EXPECT_EQ(result["WinnerTeam"].Int(), 1);
    EXPECT_EQ(result["ChestType"].Text(), "");
    // The whole player is compared, so trophies, experience, metal and wins must be untouched by
    // the victory.
    EXPECT_EQ(client.State(), before);
}

// Starts each test in the first turn of a battle between two beginners, with nothing left to read.
// The left player searches first and so is entry 0 of the lists and team 1, while the right one is
// entry 1 and team 2. Tests mostly play a turn with PlayToShot and then FinishTurn, which has to
// follow it, because the server takes the reports of a turn in order.
class OnlineBattle : public ServerTest {
protected:
    // The clients are members with initializers and are connected before this body runs. The
    // second join completes the pair, and taking startBattle proves that the battle began before
    // the leftovers are cleared.
    OnlineBattle() {
        left.Send("JoinBattle", kJoin);
        match = right.Ask("JoinBattle", kJoin, "joinBattleComplete");
        Both("ReadyForBattle");
        left.Take("startBattle");
        Clear();
    }

    void Both(const std::string& event, const Json& payload = {}) {
        left.Send(event, payload);
        right.Send(event, payload);
    }

    void Clear() {
        left.received.clear();
        right.received.clear();
    }

    static Json At(float x) { return {{"x", x}, {"y", 300}, {"r", 0}}; }
    // A negative card number stands for a turn without a shot.
    static Json Shot(int ammo) { return {{"power", 70}, {"angle", 45}, {"fired", ammo >= 0}, {"bulletId", ammo}}; }
    // The wasted health is what the server turns into the player's rage.
    static Json Health(int health, int wasted = 0) {
        return {{"Health", health}, {"WasteHealth", wasted}, {"BattleObjects", Json::Object()}};
    }
    // One number makes the whole ground, so a test can tell whose report was accepted.
    static Json Ground(int height) { return {{"Map", std::vector{0, height, 0}}, {"MapSize", 1360}}; }

    // Returns the aims as the left player gets them.
    Json PlayToShot(int leftAmmo, int rightAmmo) {
        // Leftovers of the previous turn go first, so that the aims taken below belong to this
        // one.
        Clear();
        Both("TimeUpMove", At(100));
        left.Send("TargetDone", Shot(leftAmmo));
        right.Send("TargetDone", Shot(rightAmmo));
        return left.Take("getLastTarget")["TargetList"];
    }

    // Returns the left player's health answer.
    Json FinishTurn(const Json& leftReport = Health(2000), const Json& rightReport = Health(2000)) {
        left.Send("HealthDone", leftReport);
        right.Send("HealthDone", rightReport);
        // This also opens the next turn, so PlayToShot can be called again straight away. The
        // health answer arrived earlier and is still waiting to be taken.
        Both("RequestNextTurn", Ground(300));
        return left.Take("getLastHealth");
    }

    static Json Result(FakeClient& client) {
        // Taking GameMode first makes sure the server has ended the battle by itself; asking for
        // the result does not end it.
        client.Take("GameMode");
        return client.Ask("RequestGameResult", {}, "getGameResultComplete");
    }

    FakeClient& left = Beginner("Left");
    FakeClient& right = Beginner("Right");
    Json match;
};

TEST_F(OnlineBattle, EachBarrierWaitsForBothTakesTheFirstReportAndAnswersRepeats) {
    // The left player reports twice with different values and hears nothing until the right one
    // reports as well. The answer must carry the first values, and a later repeat gets that same
    // answer again.
    const auto pass = [&](const char* event, const Json& first, const Json& second, const char* answer) {
        left.Send(event, first);
        left.Send(event, second);
        EXPECT_THAT(left.TakeNames(), IsEmpty()) << event;
        right.Ask(event, second, answer);
        const Json got = left.Take(answer);
        EXPECT_EQ(left.Ask(event, second, answer), got) << event;
        return got;
    };
    // Sent too early, while the moves are still open, and therefore not answered yet. The same
    // request is answered once the barrier has been passed.
    left.Send("RequestTargetMode");
    EXPECT_EQ(pass("TimeUpMove", At(100), At(900), "getLastPosition")["PositionList"][0]["X"].Int(), 100);
    left.Ask("RequestTargetMode", {}, "requestTargetModeComplete");
    left.Send("RequestFireMode");
    const Json aims = pass("TargetDone", Shot(12), Shot(5), "getLastTarget")["TargetList"];
    EXPECT_EQ(aims[0]["BulletId"].Int(), 12);
    EXPECT_EQ(aims[0]["Level"].Int(), 2);
    left.Ask("RequestFireMode", {}, "requestFireModeComplete");
    EXPECT_EQ(pass("HealthDone", Health(2500, 200), Health(1800, 90), "getLastHealth")["HealthList"][0],
              (Json{{"Id", left.id}, {"Health", 2500}, {"Rage", 200}}));
    // The ground is the left player's first report of 250, although 260 was sent three times in
    // all.
    EXPECT_EQ(pass("RequestNextTurn", Ground(250), Ground(260), "requestNextTurnComplete"),
              (Json{{"Map", std::vector{0, 250, 0}}, {"Turn", 2}}));

    // By now turn 2 is waiting for moves. Reports for later steps are neither answered nor kept
    // against the order.
    left.Send("TargetDone", Shot(5));
    left.Send("HealthDone", Health(1));
    EXPECT_THAT(left.TakeNames(), IsEmpty());
}

TEST_F(OnlineBattle, RelaysMovesAndChatWithoutGivingAwayALoginId) {
    // Players of an online match know each other by an alias. The id a client logs in with must
    // not reach the opponent.
    const std::string alias = match["PlayerList"][0]["Id"].Text();
    EXPECT_FALSE(match.Has("PlayerAmmo"));
    EXPECT_THAT(match.Dump(), Not(HasSubstr(left.id)));
    left.Send("SendTankPositionToServer", {{"x", 240}});
    EXPECT_EQ(right.Take("getTankPositionFromServer"), (Json{{"PlayerId", alias}, {"x", 240}}));
    left.Send("SendBattleMSG", {{"msgId", 1002}});
    EXPECT_EQ(right.Take("getSendBattleMSG"), (Json{{"PlayerId", alias}, {"msgId", 1002}}));

    PlayToShot(5, 5);
    FinishTurn(Health(0));
    // The result is requested before the loop below, so its payload is searched for the id too.
    right.Send("RequestGameResult");
    for (const auto& event : right.received) EXPECT_THAT(event.payload.Dump(), Not(HasSubstr(left.id))) << event.name;
    EXPECT_EQ(Result(left)["WinnerTeam"].Int(), 2);
    EXPECT_EQ(right.State().wins, 1);
}

TEST_F(OnlineBattle, OnlyHeldCardsFireAndAnEmptyHandPaysForOne) {
    // The left player does not hold card 50, and the right one has no rage yet for card 1000. Both
    // shots are turned into no shot.
    const Json cheats = PlayToShot(50, 1000);
    EXPECT_FALSE(cheats[0]["Fired"].Bool() || cheats[1]["Fired"].Bool());
    EXPECT_EQ(FinishTurn()["NotFiredCount"].Int(), 1);
    // These two turns use up both cards of the hand, 5 and then 12.
    PlayToShot(5, 5);
    FinishTurn();
    PlayToShot(12, 12);

    // The right player has the rage card to fire, so only the left one is handed a card.
    const Json healths = FinishTurn(Health(2000), Health(2000, 1200));
    ASSERT_EQ(healths["afterZeroDeck"].Size(), 1);
    EXPECT_EQ(healths["afterZeroDeck"][0]["PercentDecHealth"].Int(), 15);
    // The price is 15 percent of a full health of 3000, which is 450. Taken from the reported 2000
    // it would have been 300.
    EXPECT_EQ(healths["HealthList"][0]["Health"].Int(), 2000 - 450);
    const Json aims = PlayToShot(healths["afterZeroDeck"][0]["AmmoId"].Int(), 1000);
    EXPECT_TRUE(aims[0]["Fired"].Bool());
    EXPECT_EQ(aims[1]["Level"].Int(), 2);
    // Firing card 1000 has used up the rage that was built from the 1200 wasted health.
    EXPECT_EQ(FinishTurn()["HealthList"][1]["Rage"].Int(), 0);
}

TEST_F(OnlineBattle, AGiftGoesOnceToWhoeverIsNamedFirst) {
    // Places the gift directly in the running battle, so the test does not depend on where gifts
    // are hidden.
    server->Transact([&](World& world) { SeatOf(world, left.id)->battle.gifts = {{1, {"Health", 300}}}; });
    PlayToShot(5, 5);
    // The two clients' claims are reduced to the first one to arrive, which names the left player
    // by display id. The second names the right player and comes too late.
    right.Send("SendDistroyBattleObject", {{"PlayerId", left.State().displayId}, {"BattleObject", 1}});
    right.Send("SendDistroyBattleObject", {{"PlayerId", right.id}, {"BattleObject", 1}});
    EXPECT_EQ(left.Take("destroyBattleObject")["PlayerId"].Text(), left.id);
    const Json healths = FinishTurn();
    EXPECT_EQ(healths["battleObjects"]["1"]["DestroysPId"].Text(), left.id);
    // 2000 reported and 300 from the gift. In the next turn the report of 2300 stays as it is, so
    // the gift is not added again.
    EXPECT_EQ(healths["HealthList"][0]["Health"].Int(), 2300);
    PlayToShot(12, 12);
    EXPECT_EQ(FinishTurn(Health(2300, 600))["HealthList"][0]["Health"].Int(), 2300);
}

TEST_F(OnlineBattle, ASilentAimerIsToldAgainAndDiesOfNotFiring) {
    const Duration aimAllowed = seconds(terms::kTargetSeconds + terms::kTargetMarginSeconds);
    // The left player fires a held card in both turns, so the right one alone collects unfired
    // turns, and the second of them ends the battle.
    for (const int ammo : {5, 12}) {
        Both("TimeUpMove", At(100));
        left.Send("TargetDone", Shot(ammo));
        // Stops four seconds before the limit. The next five seconds go one second past it, when
        // the server closes the aiming without the right player's report.
        Advance(aimAllowed - 4s);
        Clear();
        Advance(5s);
        EXPECT_FALSE(right.Take("getLastTarget")["TargetList"][1]["Fired"].Bool());
        // Still without a report, the silent player is sent the aims a second time.
        Advance(2s);
        right.Take("getLastTarget");
        FinishTurn();
    }
    EXPECT_EQ(Result(right)["WinnerTeam"].Int(), 1);
}

TEST_F(OnlineBattle, TheHealthierTankWinsAfterTheLastTurn) {
    for (int turn = 1; turn <= terms::kLastTurn; ++turn) {
        // A hand of two cards would not last to the final turn, so from turn 2 on both players
        // turn to card 1000, and the wasted health in their reports builds rage for it.
        const int ammo = turn == 1 ? 5 : 1000;
        PlayToShot(ammo, ammo);
        FinishTurn(Health(1500, 600), Health(1600, 600));
    }
    const Json result = Result(right);
    // No tank was destroyed, so 1600 against 1500 decides for the right player, with a single
    // star.
    EXPECT_EQ(result["WinnerTeam"].Int(), 2);
    EXPECT_EQ(result["Cup"].Int(), 1);
}

TEST_F(OnlineBattle, ADisconnectIsAForfeit) {
    left.Disconnect();
    EXPECT_EQ(Result(right)["WinnerTeam"].Int(), 2);
}

TEST_F(OnlineBattle, SoIsSilenceAtABarrier) {
    // The first move has the starting time on top of the usual move time and margin, so the limit
    // is longer than in later turns.
    const Duration firstMoveAllowed =
        seconds(terms::kStartingSeconds + terms::kMoveSeconds + terms::kMoveMarginSeconds);
    left.Send("TimeUpMove", At(100));
    // One second before the limit nothing has happened. Two seconds later the limit has passed,
    // and the player who did move wins.
    Advance(firstMoveAllowed - 1s);
    EXPECT_THAT(left.TakeNames(), IsEmpty());
    Advance(2s);
    EXPECT_EQ(Result(left)["WinnerTeam"].Int(), 1);
    EXPECT_EQ(Result(right)["Cup"].Int(), 0);
}

}  // namespace
}  // namespace server
