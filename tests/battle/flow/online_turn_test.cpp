/*
 * Plays the client's side of an online battle while the test answers as the server. The client
 * sends a report such as TimeUpMove, TargetDone or HealthDone, and moves from Move to Target to
 * Shot and on to the next turn only when the matching answers come. ReachMove, ReachTarget and
 * ReachShot walk that path and must be called in this order, since each starts from the phase the
 * one before it reached. The tests then check that the server's values win over local ones, that
 * reports repeat at a steady pace, and that late, repeated or misplaced answers do no harm.
 */
#include "battle/field/controls/aiming_panel.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/tank/tank_items.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/hud/chat_widgets.h"
#include "battle/flow/hud/phase_clock.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "net/battle_terms.h"
#include "tests/battle/flow/staged_battle.h"
#include "tests/support/expected_errors.h"
#include "ui/kit/theme.h"

namespace {

// The game's side of a battle against another player, with the test as the server.
class OnlineTurn : public StagedBattleTest {
protected:
    // NOBODY matches neither tank, so every use of this list also checks that an unknown id is
    // passed over.
    static constexpr const char* kPlaces = R"({"PositionList":[{"Id":"@me","X":250,"Y":300,"Rotation":0},
        {"Id":"RIVAL","X":1000,"Y":300,"Rotation":0},{"Id":"NOBODY","X":1,"Y":1,"Rotation":0}]})";
    // Only the rival has fired; the own entry carries an aim but no shot.
    static constexpr const char* kRivalFires = R"({"TargetList":[
        {"Id":"@me","Power":50,"Angle":45,"Fired":false,"BulletId":5},
        {"Id":"RIVAL","Power":30,"Angle":120,"Fired":true,"BulletId":5}]})";

    // Both changes have to come before Open builds the battle from setUp. Tests may alter setUp
    // further until they call Open or ReachMove.
    OnlineTurn() {
        setUp.players[1].IsAI = false;
        TakeOverFromServer();
    }

    // The answer only starts the countdown; the Move phase follows once that has run out.
    void ReachMove() {
        Open();
        Answer("startBattle");
        pilot.Until(GameStatus::Move);
    }

    // Waits until the client itself reports that its time to move is up. The places go out before
    // the change of phase, so that aiming starts from the server's positions.
    void ReachTarget() {
        Await("TimeUpMove");
        Answer("getLastPosition", kPlaces);
        Answer("requestTargetModeComplete");
    }

    // Sends the aims first, because the shot does not begin without them, even if the request to
    // fire has been answered.
    void ReachShot() {
        Answer("getLastTarget", kRivalFires);
        Answer("requestFireModeComplete");
    }

    // The map is a Json value here and not text, so the message is pushed directly; the step
    // afterwards lets the client handle it.
    void AnswerNextTurn(int turn, const Json& map) {
        game.wire().Push("requestNextTurnComplete", {{"Turn", turn}, {"Map", map}});
        game.Step();
    }
};

TEST_F(OnlineTurn, ReportsEachPhaseAndTakesTheServersWord) {
    ReachMove();
    const float rivalStart = pilot.enemy().Position().x;
    Answer("getTankPositionFromServer", fmt::format(R"({{"PlayerId":"RIVAL","x":{}}})", rivalStart - 40));
    pilot.Drive(1, 1);
    game.Wait(1.5f);
    // The tolerance of 4 is needed because a rival stops a little short of the place it was sent
    // to.
    EXPECT_NEAR(pilot.enemy().Position().x, rivalStart - 40, 4);
    EXPECT_GT(Await("SendTankPositionToServer")["x"].Float(), 210);

    ReachTarget();
    ASSERT_EQ(Phase(), GameStatus::Target);
    // Both tanks had moved, yet they stand at exactly 250 and 1000, the places in kPlaces.
    EXPECT_EQ(pilot.own().Position().x, 250);
    EXPECT_EQ(pilot.enemy().Position().x, 1000);

    pilot.PickCard();
    const int card = hand().SelectedAmmoId;
    pilot.AimAt(80, 60);
    pilot.Fire();
    const Json aim = Await("TargetDone");
    EXPECT_NEAR(aim["angle"].Float(), 80, 0.1f);
    EXPECT_EQ(aim["bulletId"].Int(), card);
    // The server's aim names the picked card, and this answer, not the press of the button, is
    // what brings the shell into the air. The power of 60 and angle of 80 repeat what was aimed.
    Answer("getLastTarget",
           fmt::format(R"({{"TargetList":[{{"Id":"@me","Power":60,"Angle":80,"Fired":true,"BulletId":{}}}]}})", card));
    Answer("requestFireModeComplete");
    EXPECT_GT(Shellik::BulletCount, 0);
    EXPECT_EQ(hand().usedCards.size(), 1u);

    EXPECT_GT(Await("HealthDone")["WasteHealth"].Int(), 0);
    // The damage is reported only after the last shell is gone, so the sum cannot change after it
    // was sent.
    EXPECT_EQ(Shellik::BulletCount, 0);
    // A rage of 700 lies between 500 and 1100 and so gives level 1. The rival's fall to 900 health
    // is what lights the second star on the own bar.
    Answer("getLastHealth", R"({"HealthList":[{"Id":"@me","Health":2500,"Rage":700},{"Id":"RIVAL","Health":900}]})");
    EXPECT_EQ(pilot.own().health(), 2500);
    EXPECT_EQ(hand().GetRageLevel(), 1);
    game.Wait(2);
    EXPECT_TRUE(pilot.battle().healthBarController1->Star2->IsActive());

    std::vector<float> heights = Await("RequestNextTurn")["Map"].Floats();
    // One height differs from what the client sent, so finding 222 in the terrain shows that the
    // server's map was taken over.
    heights[60] = 222;
    AnswerNextTurn(2, Json::Array(heights, [](float height) { return height; }));
    EXPECT_EQ(Phase(), GameStatus::Move);
    EXPECT_EQ(pilot.battle().turnNumber, 2);
    EXPECT_EQ(TerrainManager::vertices[60].y, 222);
}

// Notes whose marker goes out, in the order in which they go.
class MarkerWatch final : public Component {
public:
    // Keeps a reference to the list, so that watchers on several tanks write into one common
    // order.
    MarkerWatch(std::vector<std::string>& seen, std::string id) : seen_(seen), id_(std::move(id)) {}
    void Disabled() override { seen_.push_back(id_); }

private:
    std::vector<std::string>& seen_;
    std::string id_;
};

TEST_F(OnlineTurn, TheNewTurnStartsForTheOwnTankAndThenForTheRival) {
    ReachMove();
    std::vector<std::string> ended;
    // The rival gets its shield first, so an order that merely followed the adding would differ
    // from the expected one, in which the own tank comes first.
    for (TankController* tank : {&pilot.enemy(), &pilot.own()}) {
        tank->AddTankItem(LockType::Shield, 0, 0);
        tank->ShieldObject->object().Add<MarkerWatch>(ended, tank->ID);
    }
    ReachTarget();
    Answer("getLastTarget", R"({"TargetList":[{"Id":"@me","Power":50,"Angle":45,"Fired":false,"BulletId":5},
        {"Id":"RIVAL","Power":30,"Angle":120,"Fired":false,"BulletId":5}]})");
    Answer("requestFireModeComplete");
    Await("HealthDone");
    Answer("getLastHealth", R"({"HealthList":[]})");
    AnswerNextTurn(2, Await("RequestNextTurn")["Map"]);
    ASSERT_EQ(Phase(), GameStatus::Move);
    EXPECT_THAT(ended, testing::ElementsAre(me, kRival)) << "the shields come off in the order the turns start";
}

TEST_F(OnlineTurn, AnswersOfOtherPhasesChangeNothing) {
    // Sends the answers of all phases but the given one and checks that phase and health stay as
    // they were. The clock must have dropped by more than 0.3 seconds, which shows that it ran on
    // and was not set back by a stray answer.
    const auto replayAllBut = [&](std::string_view own) {
        const GameStatus phase = Phase();
        const float time = pilot.battle().newTime;
        const std::tuple<const char*, const char*, const char*> answers[] = {
            {"Starting", "startBattle", "{}"},
            {"Move", "getLastPosition", kPlaces},
            {"Move", "requestTargetModeComplete", "{}"},
            {"Target", "getLastTarget", kRivalFires},
            {"Target", "requestFireModeComplete", "{}"},
            {"Shot", "getLastHealth", R"({"HealthList":[{"Id":"@me","Health":1}]})"},
            {"Shot", "requestNextTurnComplete", R"({"Turn":9,"Map":[]})"},
        };
        for (const auto& [belongsTo, event, payload] : answers) {
            if (belongsTo != own) Answer(event, payload);
        }
        EXPECT_EQ(Phase(), phase) << own;
        EXPECT_LT(pilot.battle().newTime, time - 0.3f) << own;
        EXPECT_EQ(pilot.own().health(), 3000) << own;
    };

    ReachMove();
    replayAllBut("Move");
    ReachTarget();
    replayAllBut("Target");
    ReachShot();
    replayAllBut("Shot");
    Answer("GameMode", R"({"GameMode":5})");
    // No row belongs to End, so all seven answers are sent, including the health of 1 that must
    // not replace the 3000.
    replayAllBut("End");
    Await("RequestGameResult");
}

TEST_F(OnlineTurn, ARepeatedHealthAnswerKeepsTheGiftAndAWrongMapKeepsTheGround) {
    setUp.MapId = 1;
    setUp.battleObjectGifts = {{0, "Damage", 2}};
    ReachMove();
    ReachTarget();
    ReachShot();
    // Only the destruction is local; the client asks the server about it and waits for the answer
    // sent below.
    TerrainManager::battleObjects[0]->DecreaseHealth(1000, me);
    EXPECT_EQ(Await("SendDistroyBattleObject")["PlayerId"].Text(), me);
    Answer("destroyBattleObject", R"({"BattleObject":0,"PlayerId":"@me"})");

    Await("HealthDone");
    // The same health answer comes twice and again says that the object is destroyed. The gift
    // must count once, leaving the multiplier at 2, and no second request about the object may go
    // out.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Answer("getLastHealth", R"({"HealthList":[],"battleObjects":{"0":{"Health":0,"DestroysPId":"@me"}}})");
    }
    EXPECT_EQ(pilot.own().damageMultiply, 2);
    EXPECT_EQ(game.wire().CountSent("SendDistroyBattleObject"), 1);

    const HeightLine ground = TerrainManager::vertices;
    // Three heights do not fit the terrain, so the old ground stays while the turn still moves on.
    AnswerNextTurn(2, Json::Parse("[1,2,3]"));
    EXPECT_EQ(Phase(), GameStatus::Move);
    EXPECT_EQ(TerrainManager::vertices, ground);
}

TEST_F(OnlineTurn, ALateSecondGoRestartsTheCountdownButNotTheEntrance) {
    Open();
    Answer("startBattle");
    // Two seconds are left when the second start arrives, so a clock back at the full time can
    // only come from a restart.
    game.Wait(terms::kStartingSeconds - 2);
    Answer("startBattle");
    EXPECT_NEAR(pilot.battle().newTime, terms::kStartingSeconds, 0.2f);
    EXPECT_EQ(Phase(), GameStatus::Starting);
    pilot.Until(GameStatus::Move);
    // A second entrance would show as extra cards in the hand or a second ReadyForBattle.
    EXPECT_EQ(Count(hand().deckCards), SharedInfo::cache.FindTank(1, 1)->BattleHandSize);
    EXPECT_EQ(game.wire().CountSent("ReadyForBattle"), 1);
}

TEST_F(OnlineTurn, AnEmptyTankSaysSoEverySecondAndARivalStopsNearItsPlace) {
    ReachMove();
    const float rivalAt = pilot.enemy().Position().x;
    // The limit for moving lies between the two distances tried: 3.5 away leaves the rival where
    // it is, 3.6 sets it going.
    Answer("getTankPositionFromServer", fmt::format(R"({{"PlayerId":"RIVAL","x":{}}})", rivalAt - 3.5f));
    game.Wait(0.5f);
    EXPECT_NEAR(pilot.enemy().Position().x, rivalAt, 0.01f) << "close enough";
    Answer("getTankPositionFromServer", fmt::format(R"({{"PlayerId":"RIVAL","x":{}}})", rivalAt - 3.6f));
    game.Wait(0.5f);
    EXPECT_LT(pilot.enemy().Position().x, rivalAt - 0.05f);

    pilot.own().SetOil(0);
    Await("FuelDone");
    const int livePlaces = game.wire().CountSent("SendTankPositionToServer");
    game.Wait(2.1f);
    // The report awaited above counts as the first; another 2.1 seconds add at least two, which
    // makes three.
    EXPECT_GE(game.wire().CountSent("FuelDone"), 3);
    EXPECT_EQ(game.wire().CountSent("SendTankPositionToServer"), livePlaces);
    EXPECT_EQ(game.wire().CountSent("TimeUpMove"), 0);
}

TEST_F(OnlineTurn, PhaseReportsAreASecondApartAlsoWhenThePhaseMovesOn) {
    // Steps until the request has been sent count times in all since the start, and returns the
    // game time at which that happened.
    const auto sentAt = [&](const char* request, int count) {
        while (game.wire().CountSent(request) < count) game.Step();
        return Time::PreciseNow();
    };
    ReachMove();
    pilot.battle().newTime = 0;
    const double first = sentAt("TimeUpMove", 1);
    const double second = sentAt("TimeUpMove", 2);
    EXPECT_NEAR(second - first, 1, 1e-6);

    Answer("getLastPosition", kPlaces);
    Answer("requestTargetModeComplete");
    ASSERT_EQ(Phase(), GameStatus::Target);
    hand().btnFirePressed = true;
    // The wait is shared by all phase reports. If the second TimeUpMove went out at 10.0, the
    // first TargetDone must go at 11.0 and the next at 12.0, although the phase changed and the
    // button was pressed at once.
    EXPECT_NEAR(sentAt("TargetDone", 1) - second, 1, 1e-6);
    EXPECT_NEAR(sentAt("TargetDone", 2) - second, 2, 1e-6);
}

TEST_F(OnlineTurn, WhenTheAimRunsOutOnlyACardOrAShotIsReported) {
    ReachMove();
    ReachTarget();
    // With neither a card nor a shot there is nothing to report, so the client stays silent even
    // two seconds after the time is up.
    hand().Deselect();
    pilot.battle().newTime = 0.5f;
    game.Wait(2.5f);
    EXPECT_EQ(game.wire().CountSent("TimeUpTarget"), 0);
    EXPECT_EQ(Phase(), GameStatus::Target);

    pilot.PickCard();
    // Picking a card after the time has run out is enough for a report; it says that no shot was
    // fired, and goes out as TimeUpTarget instead of TargetDone.
    const Json aim = Await("TimeUpTarget");
    EXPECT_FALSE(aim["fired"].Bool());
    EXPECT_EQ(aim["bulletId"].Int(), hand().SelectedAmmoId);
    EXPECT_EQ(game.wire().CountSent("TargetDone"), 0);
}

TEST_F(OnlineTurn, TheAimingPanelsGoAsTheShotBeginsEvenBeforeTheAimsArrive) {
    ReachMove();
    ReachTarget();
    ASSERT_TRUE(AimingControll::instance->animator->GetBool("Show"));
    Answer("requestFireModeComplete");
    EXPECT_FALSE(AimingControll::instance->animator->GetBool("Show"));
    EXPECT_FALSE(pilot.battle().powerAngleAnimator->GetBool("Show"));
    EXPECT_EQ(Phase(), GameStatus::Target) << "the shot itself waits for the aims";
}

TEST_F(OnlineTurn, ADefeatOfThreeStarsShowsThemAllOnTheOwnBar) {
    ReachMove();
    Answer("GameMode", R"({"GameMode":5})");
    // The stars go to the own bar although the other team won, because Cup counts the own stars
    // whatever the outcome.
    Answer("getGameResultComplete", R"({"WinnerTeam":2,"Cup":3,"ChestType":"","Trophy":-5,"VideoRequire":false})");
    game.Wait(0.9f);
    const HealthBarController& own = *pilot.battle().healthBarController1;
    EXPECT_TRUE(own.Star1->IsActive() && own.Star2->IsActive() && own.Star3->IsActive());
    EXPECT_FALSE(pilot.battle().healthBarController2->Star1->IsActive());
    EXPECT_FALSE(pilot.battle().WINNER || pilot.battle().DRAW);
}

TEST_F(OnlineTurn, ShowsThatItWaitsAndKeepsAsking) {
    ReachMove();
    // Stops half a second before the waiting notice is due; the next two seconds end 1.5 seconds
    // after it.
    game.Wait(terms::kMoveSeconds + terms::kOverdueSeconds - 0.5f);
    EXPECT_FALSE(game.Sees("objOpponentAnswer"));
    game.Wait(2);
    EXPECT_TRUE(game.Sees("objOpponentAnswer"));
    constexpr float overdue = terms::kOverdueSeconds + 1.5f;
    const Label& timer = *pilot.battle().clock->txtTimer;
    EXPECT_EQ(timer.text, "--");
    EXPECT_EQ(timer.color, palette::Red) << "the dashes keep the lit red of the time that ran out";
    // The first report goes out as the time ends and one more follows after each full interval. A
    // span of 6.5 seconds at one a second, for example, gives 1 + 6 = 7.
    EXPECT_EQ(game.wire().CountSent("TimeUpMove"), 1 + ToInt(overdue / terms::kRepeatSeconds)) << "once a second";
}

TEST_F(OnlineTurn, TheFuelBarKeepsUpWithTheTank) {
    ReachMove();
    pilot.Drive(1, 1);
    EXPECT_LT(pilot.own().Oil(), pilot.own().MaxOil - 10);
    EXPECT_EQ(pilot.battle().FuelBar->HealthText->text, std::to_string(ToInt(pilot.own().Oil())));
}

TEST_F(OnlineTurn, ChatGoesOutAndComesIn) {
    ReachMove();
    game.Tap("btnAvatar");
    game.Tap("btnChat4");
    EXPECT_EQ(FindBy(game.wire().sent, &WireMessage::name, "SendBattleMSG")->payload["msgId"].Int(), 4);

    Answer("getSendBattleMSG", R"({"PlayerId":"RIVAL","msgId":1})");
    // Phrase 2 is the own message coming back and phrase 3 comes from an unknown player; neither
    // may be shown.
    Answer("getSendBattleMSG", R"({"PlayerId":"@me","msgId":2})");
    Answer("getSendBattleMSG", R"({"PlayerId":"NOBODY","msgId":3})");
    game.Wait(0.6f);
    EXPECT_TRUE(game.Reads(ChatPhrase(4)) && game.Reads(ChatPhrase(1)));
    EXPECT_FALSE(game.Reads(ChatPhrase(2)) || game.Reads(ChatPhrase(3)));
}

TEST_F(OnlineTurn, LeavesNoListenerBehind) {
    ReachMove();
    game.Back();
    game.Tap("DialogSurrender/btnOK");
    game.Until(SceneName::MainMenu);
    EXPECT_EQ(game.wire().CountSent("LeftBattle"), 1);

    // These arrive when the battle is gone. A handler still bound to it would act on objects that
    // no longer exist, or lead away from the menu.
    Answer("getAIPong", R"({"i":3,"game":0})");
    Answer("getSendBattleMSG", R"({"PlayerId":"RIVAL","msgId":1})");
    Answer("getGameResultComplete", R"({"WinnerTeam":2,"Cup":0,"ChestType":"","Trophy":-9,"VideoRequire":false})");
    EXPECT_EQ(Scenes::Current(), SceneName::MainMenu);
}

TEST_F(OnlineTurn, ABattleThatCannotBeBuiltLeadsBackToTheMenu) {
    const BattleDatas sound = setUp;
    const std::function<void()> faults[] = {
        [&] { setUp.MapId = 9999; },
        [&] { setUp.players[1].PositionIndex = 3; },
        [&] { setUp.players[0].TankLevel = 99; },
        [&] { setUp.players.pop_back(); },
        [&] { setUp.players[0].Id = "SOMEONE ELSE"; },
    };
    for (const auto& spoil : faults) {
        // Starts again from the sound data each time, so that every fault is tried alone.
        setUp = sound;
        spoil();
        ExpectedErrors errors;
        Open();
        EXPECT_EQ(Scenes::Current(), SceneName::MainMenu);
        ASSERT_FALSE(errors.lines.empty());
        EXPECT_THAT(errors.lines.back(), testing::HasSubstr("start method"));
    }
    // The server must not be told that the client is ready for a battle it could not build.
    EXPECT_EQ(game.wire().CountSent("ReadyForBattle"), 0);
}

}  // namespace
