/*
 * Runs the tutorial's battles through to their outcome, with the test moving the script on where
 * the lesson waits. The tutorial step lives in TutorialManager as global state, so a test sets it
 * first and then calls Open to load the battle scene in that lesson. From there it alternates
 * between waiting for a sub-step that the battle reaches by itself and calling Advance to get past
 * it. Wins and losses are told apart by WINNER, by loseInLastTutorialBattle and by the
 * NextTutorialStep requests on the wire.
 */
#include "battle/field/controls/player_aim.h"
#include "battle/flow/hud/battle_music.h"
#include "battle/flow/hud/hud_hider.h"
#include "core/sign_in/first_battle.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "net/battle_terms.h"
#include "tests/battle/flow/staged_battle.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

// The battle's side of the tutorial, with the test as its director.
class TutorialBattle : public StagedBattleTest {
protected:
    static void Advance() {
        TutorialManager::NextSubStep();
        TutorialManager::instance->Click();
    }

    bool Reaches(int subStep) {
        return game.WaitFor([subStep] { return TutorialManager::SubStepNumber() == subStep; });
    }

    // Leaves the battle in the Target phase with the aiming dialog closed. The step and the battle
    // data have to be in place before Open, and the two Advance calls lead up to the dialog, so
    // the order matters.
    void ReachFirstAim() {
        TutorialManager::SetStep(step::FirstBattle, 0);
        InitialBattleData();
        Open();
        game.Tap("btnAvatar1");
        Advance();
        Advance();
        game.Until("DialogTutorialAiming");
        game.Tap("btnOK");
        pilot.Until(GameStatus::Target);
    }
};

TEST_F(TutorialBattle, EveryAimOfTheFirstBattleHitsWithEveryCard) {
    TakeOverFromServer();
    const std::vector<Vec2> aims = PlayerAim().tutorialAims;
    ASSERT_EQ(aims.size(), 15u);
    for (const int card : {50, 48, 20}) {
        for (const auto [angle, power] : aims) {
            // The previous shot killed the enemy, so the battle data is filled in afresh and the
            // scene reloaded for each of the 15 x 3 combinations.
            InitialBattleData();
            Open();
            pilot.own().SetAngle(angle);
            pilot.own().SetPower(power);
            pilot.own().Shot(card, 1);
            EXPECT_TRUE(game.WaitFor([&] { return pilot.enemy().health() <= 0; }, 12))
                << "ammo " << card << " at " << angle << ", " << power;
        }
    }
}

// The first aim in list order with both differences within tolerance wins, not the closest. The
// tolerances are inclusive: an angle of 52 is 7 from 45 and still snaps, while a power of 56 is 9
// from 65 and gives a null pointer.
TEST(TutorialAims, ADragSnapsToTheFirstScriptedAimWithinReach) {
    const PlayerAim aim;
    const std::pair<Vec2, std::optional<Vec2>> cases[] = {
        {{52, 60}, Vec2{45, 65}},                              // off by the whole tolerance of the angle
        {{47, 58}, Vec2{45, 65}},   {{47, 56}, std::nullopt},  // one beyond the power's
        {{40, 68}, Vec2{45, 65}},                              // (39, 69) is nearer, but later in the list
        {{12, 104}, Vec2{10, 110}},
    };
    for (const auto& [dragged, snapped] : cases) {
        const Vec2* near = aim.TutorialAimNear(dragged);
        EXPECT_EQ(near ? std::optional(*near) : std::nullopt, snapped) << dragged.x << ", " << dragged.y;
    }
}

TEST_F(TutorialBattle, TheFirstBattleSurvivesALostPingAndEndsInSignUp) {
    int pings = 0;
    // The name is tested before the increment, so other messages do not use up the count: the
    // first two SendAIPing messages are lost and the third gets through.
    game.wire().lose = [&](const WireMessage& message) { return message.name == "SendAIPing" && ++pings <= 2; };
    ReachFirstAim();
    // A power of 62 is 3 short of the scripted aim (45, 65), so this drag lies within its reach.
    pilot.AimAt(45, 62);
    ASSERT_TRUE(Reaches(5));
    pilot.PickCard(20);
    pilot.Fire();
    ASSERT_TRUE(Reaches(8));
    Advance();
    game.Until("DialogSignUp");
    EXPECT_TRUE(pilot.own().exploded && pilot.enemy().exploded);
}

TEST_F(TutorialBattle, TheMovementLessonStopsTheClockAndReportsItsWin) {
    BattlePilot::PackDeck({kPlainShell});
    setUp.players[1].Health = 700;
    TutorialManager::SetStep(moment::MovementBattleBegins);
    Open();
    ASSERT_TRUE(Reaches(6));
    // The wait is 3 seconds longer than a whole move, so a running clock would have left its
    // starting value by now.
    game.Wait(terms::kMoveSeconds + 3);
    EXPECT_EQ(pilot.battle().newTime, terms::kMoveSeconds) << "the clock waits for the lesson";
    Advance();
    Advance();
    ASSERT_TRUE(Reaches(9));
    Advance();

    pilot.Shoot();
    game.Until("DialogTutorialRecoverAmmo");
    game.Tap("btnOK");
    pilot.PlayToResult();
    EXPECT_TRUE(pilot.battle().WINNER);
    EXPECT_EQ(pilot.own().health(), 3000);  // the enemy holds its fire, and the card came back for free
    EXPECT_TRUE(TutorialManager::IsAt(moment::MovementBattleOver));
    EXPECT_EQ(game.wire().CountSent("NextTutorialStep"), 1);
}

TEST_F(TutorialBattle, ALostRageBattleEndsAfterTheEnemysTaunt) {
    TutorialManager::SetStep(step::RageBattle, 3);
    Open();
    Advance();
    ASSERT_TRUE(Reaches(6));
    Advance();
    game.Tap("DialogTutorialRage/btnOK");
    // Zero health alone does not bring up the result: the battle first gets to sub-step 10 and
    // stays there until Advance.
    pilot.own().SetHealth(0);
    ASSERT_TRUE(game.WaitFor([] { return TutorialManager::SubStepNumber() == 10; }, 60));
    Advance();
    pilot.Until(GameStatus::ShowResult);
    EXPECT_FALSE(pilot.battle().WINNER);
    EXPECT_TRUE(TutorialManager::loseInLastTutorialBattle);
    // A lost lesson is not reported as completed, whereas the won movement battle sends this
    // request once.
    EXPECT_EQ(game.wire().CountSent("NextTutorialStep"), 0);
}

TEST_F(TutorialBattle, TheFanfareCanClearTheHudAwayForAnAnimation) {
    TutorialManager::SetStep(step::LastBattle, 1);
    Open();
    pilot.Until(GameStatus::Move);
    // Called directly in the middle of a battle, since its effects on the music and the canvas do
    // not depend on a result.
    pilot.battle().Tutorial10HideCanvases();
    const Object& music = *World::Find("Music");
    EXPECT_EQ(music.Require<AudioSource>().clip, music.Require<BattleMusicController>().Victory);
    EXPECT_EQ(pilot.battle().topCanvas->object().Require<Animator>().CurrentState(1), "CanvasHide");
}

TEST_F(TutorialBattle, LeavingEarlyCountsAsALossAndThereIsNoSurrender) {
    TutorialManager::SetStep(step::LastBattle, 1);
    Open();
    pilot.Until(GameStatus::Move);
    game.Back();
    // The back button would normally be the way to a surrender dialog; here it must open nothing,
    // which leaves btnLeave as the way out.
    EXPECT_FALSE(IsDialogOpen());
    game.Tap("btnLeave");
    EXPECT_TRUE(TutorialManager::IsAt(moment::AmmoShopOpens));
    EXPECT_TRUE(TutorialManager::loseInLastTutorialBattle);
    game.Until(SceneName::MainMenu);
}

}  // namespace
