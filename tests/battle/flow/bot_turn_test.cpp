/*
 * Plays bot battles against a simulated server, stepping the game frame by frame. BotTurn hooks
 * the outgoing wire to answer pings and turn requests itself, and two switches let a test silence
 * the ping answers or deny that the game exists. Begin brings the battle to a Move phase, so
 * changes to setUp have to come before it. BotAim goes on from there with the clock stopped, so
 * that a test can ask the bot for a shot directly.
 */
#include <fstream>

#include "battle/field/objects/battle_object.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hand/ammo_button.h"
#include "battle/flow/hud/phase_clock.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/toggle.h"
#include "tests/battle/flow/staged_battle.h"
#include "ui/developer/tank_tester.h"
#include "ui/kit/theme.h"

namespace {

// The turns of a bot battle, with a referee that agrees to everything.
class BotTurn : public StagedBattleTest {
protected:
    BotTurn() {
        setUp.AIAmmoList = {{.AmmoId = kPlainShell, .Level = 1}};
        TakeOverFromServer();
        // The exchange installs the new hook and keeps the old one in referee, which still sees
        // every message and gives the return value. The lambda captures this, so the switches can
        // be flipped in the middle of a battle.
        referee = std::exchange(game.wire().lose, [this](const WireMessage& message) {
            if (message.name == "SendAIPing" && refereeAnswers)
                game.wire().Push("getAIPong", {{"i", message.payload["i"]}, {"game", serverHasGame}});
            if (message.name == "AIRequestNextTurn") {
                // Each request is confirmed twice, and the battle must act on it once.
                // AGiftIsSettledOnceHoweverOftenTheTurnIsConfirmed depends on the second copy.
                for (int copy = 0; copy < 2; ++copy) game.wire().Push("AIRequestNextTurnComplete");
            }
            return referee(message);
        });
    }

    void Begin() {
        Open();
        Answer("startBattle");
        pilot.Until(GameStatus::Move);
    }

    // Throws the turn's card at the bare ground, and waits for the next turn.
    void WasteTurn() {
        pilot.Until(GameStatus::Target);
        pilot.PickCard();
        pilot.AimAt(45, 40);
        pilot.Fire();
        pilot.Until(GameStatus::Move);
    }

    std::function<bool(const WireMessage&)> referee;
    int serverHasGame = 1;
    bool refereeAnswers = true;
};

TEST_F(BotTurn, APhasesPingGoesASecondAfterItsTimeAndThenEveryFrameUntilAnswered) {
    Begin();
    refereeAnswers = false;
    pilot.battle().newTime = 0;
    // Together with the 39 steps of the loop below this makes 40 frames, a second of play, and the
    // loop must see no new ping. The five frames after it send one each, as nobody answers.
    game.Step();
    const int before = game.wire().CountSent("SendAIPing");
    for (int frame = 1; frame < 40; ++frame) game.Step();
    EXPECT_EQ(game.wire().CountSent("SendAIPing"), before);
    for (int frame = 0; frame < 5; ++frame) game.Step();
    EXPECT_EQ(game.wire().CountSent("SendAIPing"), before + 5);

    refereeAnswers = true;
    pilot.Until(GameStatus::Target);
    const int answered = game.wire().CountSent("SendAIPing");
    game.Wait(1);
    EXPECT_EQ(game.wire().CountSent("SendAIPing"), answered);
}

TEST_F(BotTurn, TheDialStaysLitOnceTheAimIsUpAndRestsWhileTheShellsFly) {
    Begin();
    pilot.Until(GameStatus::Target);
    // Without an answer the phase cannot end, so the clock runs on below zero and the dial can be
    // examined there.
    refereeAnswers = false;
    const PhaseClock& clock = *pilot.battle().clock;
    ASSERT_TRUE(game.WaitFor([&] { return pilot.battle().newTime < -0.2f; }));
    EXPECT_EQ(clock.txtTimer->text, "00");
    EXPECT_EQ(clock.txtTimer->color, palette::Red) << "a dial gone blank would look broken";
    EXPECT_TRUE(game.Sees("txtModeTarget"));

    refereeAnswers = true;
    pilot.Until(GameStatus::Shot);
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        ASSERT_EQ(clock.txtTimer->text, "--") << frame;
        EXPECT_EQ(clock.txtTimer->color, palette::White);
        ASSERT_EQ(clock.timerImage->fillAmount, 0);
    }
}

// A win of three stars gives a card of metal, claimed with two taps, and the prompt asks for them everywhere.
TEST_F(BotTurn, TheSpoilsAreClaimedWhereverTheTapLandsWithTheHandOutOfTheWay) {
    Begin();
    // The place is looked up while the button is still on screen, since the hand is gone by the
    // time the spoils appear.
    const Vec2 firePlace = game.Reach("btnFire");
    constexpr Vec2 kCardPlace{717, 88};
    Answer("GameMode", R"({"GameMode":5})");
    Answer("getGameResultComplete",
           R"({"WinnerTeam":1,"Cup":3,"ChestType":"","Trophy":25,"VideoRequire":false,"MetalReward":120})");
    game.Until("tapPrompt");
    EXPECT_FALSE(game.Sees("btnFire")) << "the card may not fall behind the hand";
    EXPECT_FALSE(game.Sees("hand"));
    for (const Vec2 place : {firePlace, kCardPlace}) {
        // Each tap takes the prompt away, so the second one has to wait until it is up again.
        game.Until("tapPrompt");
        game.Tap(place);
        EXPECT_FALSE(game.Sees("tapPrompt"));
    }
    pilot.Until(GameStatus::ShowResult);
}

TEST_F(BotTurn, AgainstAChampionMostPlainShotsHit) {
    constexpr int kTurns = 12;
    setUp.players[0].Trophy = 3000;
    // Health this high lets both tanks outlast twelve turns of hits. The own tank never fires
    // here, so the threshold is set to 13, one above the number of turns.
    setUp.players[0].Health = setUp.players[1].Health = 1000000;
    SharedInfo::cache.gameConfigs.NoFireThreshold = kTurns + 1;
    Begin();
    TankAI& bot = *pilot.enemy().AI;
    bot.deckInitialized = true;
    bot.tankDeck.assign(kTurns + 1, kPlainShell);
    EXPECT_EQ(bot.CalculateAngleTelorance(), 1);

    int hits = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const float health = pilot.own().health();
        pilot.Drive(1, 0.8f);
        // Rage is emptied before each shot because the bot turns to the rage shot once rage
        // exceeds the damage of its card, and this test counts plain shells.
        pilot.enemy().rage = 0;
        pilot.Until(GameStatus::Target);
        pilot.battle().newTime = 2;
        pilot.Until(GameStatus::Move);
        hits += pilot.own().health() < health;
    }
    // At least 9 of the 12 shots have to cost health.
    EXPECT_GE(hits, kTurns * 3 / 4);

    pilot.own().trophy = 1500;
    EXPECT_EQ(bot.CalculatePowerTelorance(), 8);
}

// The bot aims on demand here, with the clock stopped in the Move phase and its drive called off.
class BotAim : public BotTurn {
protected:
    TankAI& Ready() {
        Begin();
        pilot.battle().runTimer = false;
        TankAI& ai = *pilot.enemy().AI;
        ai.ModeMove = false;
        ai.deckInitialized = true;
        game.Wait(0.2f);
        return ai;
    }

    int Aimed(TankAI& ai, bool accurate) {
        ai.Target(2, accurate, 3);
        // The bullet id is read only after this wait, once AIAimCompleted shows that the bot has
        // made its choice.
        game.Wait(2.5f);
        EXPECT_TRUE(pilot.enemy().AIAimCompleted);
        return pilot.enemy().AIBulletId.Get();
    }
};

TEST_F(BotAim, RageBeatsTheDeckOnlyWhenThereIsMoreOfIt) {
    TankAI& ai = Ready();
    TankController& bot = pilot.enemy();
    const int best = SharedInfo::cache.GetBullet(kPlainShell)->DamageAt(BotAmmoLevel(kPlainShell), bot.Damage.Get());
    // Rage equal to the shell's damage still fires the shell; one point more switches to the rage
    // shot.
    for (const auto& [rage, fired] : {std::pair{best, kPlainShell}, {best + 1, kRageAmmoId}}) {
        // Firing the shell moves it to usedDeck, so both lists are set anew for each round.
        ai.tankDeck = {kPlainShell};
        ai.usedDeck.clear();
        bot.rage = rage;
        EXPECT_EQ(Aimed(ai, false), fired) << rage;
        EXPECT_EQ(ai.usedDeck.size(), fired == kPlainShell ? 1u : 0u);
    }
}

TEST_F(BotAim, TheAutoAimIsExactAndSparesTheDeck) {
    TankAI& ai = Ready();
    ai.tankDeck = {kPlainShell, 12};
    pilot.enemy().rage = 0;
    // With accurate true the bot takes the rage shot even at rage 0, and neither list of cards
    // changes.
    EXPECT_EQ(Aimed(ai, true), kRageAmmoId);
    EXPECT_EQ(ai.tankDeck, (std::vector{kPlainShell, 12}));
    EXPECT_TRUE(ai.usedDeck.empty());

    const Aim exact = ai.FindNewAim(true, false, false).value();
    // The remainder takes whole turns out of the difference, so 359.995 against 0 counts as -0.005
    // and not as almost a full turn.
    EXPECT_NEAR(std::remainder(pilot.enemy().Angle() - exact.angle, 360.f), 0, 0.01f);
    EXPECT_EQ(pilot.enemy().Power(), exact.power);
}

// Nothing places this button, but it must still read the own tank's multiplier.
TEST_F(BotTurn, TheAmmoButtonBadgesTheOwnMultiplierWhileSelected) {
    Begin();
    Object& root = pilot.battle().object().AddChild();
    auto& button = root.Add<BattleAmmoButton>();
    button.anim = root.Add<Animator>();
    button.fireParticleSystem = root.Add<ParticleSystem>();
    button.darkPanel = root.AddChild();
    const std::array badges{button.obj1_5x = root.AddChild(), button.obj2x = root.AddChild(),
                            button.obj3x = root.AddChild()};
    const auto shown = [&] {
        std::vector<bool> active;
        for (const auto& badge : badges) active.push_back(badge->IsActive());
        return active;
    };

    pilot.own().damageMultiply = 2;
    button.Select(true);
    EXPECT_EQ(shown(), (std::vector{false, true, false}));
    button.DarkPanel(true);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
    // The multiplier changes while the badges are hidden, so lifting the dark panel has to read it
    // afresh: 1.5 lights the first badge, no longer the second.
    pilot.own().damageMultiply = 1.5f;
    button.DarkPanel(false);
    EXPECT_EQ(shown(), (std::vector{true, false, false}));
    button.Select(false);
    EXPECT_EQ(shown(), (std::vector{false, false, false}));
}

TEST_F(BotTurn, OnlyACardThatComesBackCostsHealth) {
    BattlePilot::PackDeck({kPlainShell, 12});
    // With two cards in the deck and one in the hand, a single card is left to draw. It replaces
    // the first one fired; after the second shot the pile is empty and a used card comes back at a
    // cost.
    for (C_TankInfo& row : SharedInfo::cache.AllTanks) row.BattleHandSize = 1;
    for (GameBullet& ammo : SharedInfo::cache.AllBulletsInfo) ammo.rageMultiplier = 0;
    setUp.AIAmmoList.clear();
    Begin();
    pilot.enemy().AddTankItem(LockType::Shot, 9, 0);
    const auto wasteTurn = [&] {
        pilot.Until(GameStatus::Target);
        pilot.battle().newTime = 5;  // a bot that cannot fire lets the clock run out
        WasteTurn();
        return pilot.own().health();
    };

    EXPECT_EQ(wasteTurn(), 3000);  // the second card came from the draw pile
    const GameConfig& config = SharedInfo::cache.gameConfigs;
    ASSERT_EQ(SharedInfo::cache.FindTank(1)->tankType, TankType::Attacker);
    // 30 is one percent of 3000. The first card back costs the Attacker's base percentage plus one
    // step of the increase.
    EXPECT_EQ(wasteTurn(), 3000 - 30 * (config.RestoreCardDamage_AttackerTank + config.RestoreCardDamageIncrease));
    EXPECT_EQ(hand().deckCards.size(), 1u);
    EXPECT_EQ(pilot.enemy().health(), 3000);  // it never had a card to take back
}

TEST_F(BotTurn, AGiftIsSettledOnceHoweverOftenTheTurnIsConfirmed) {
    setUp.MapId = 1;
    setUp.battleObjectGifts = {{0, "Damage", 3}, {1, "Rage", 100000}};
    Begin();
    // The gift goes to whoever destroyed the object: the multiplier of 3 to the own tank, the rage
    // to the rival.
    TerrainManager::battleObjects[0]->DecreaseHealth(1000, me);
    TerrainManager::battleObjects[1]->DecreaseHealth(1000, kRival);
    WasteTurn();
    game.Wait(1);
    EXPECT_EQ(pilot.battle().turnNumber, 2);
    EXPECT_EQ(pilot.own().damageMultiply, 3);
    // The division counts the gifts received: settling the turn twice would give 2.
    EXPECT_EQ(pilot.enemy().rage.Get() / 100000, 1);

    pilot.enemy().rage = 0;
    WasteTurn();
    // The multiplier lasts for one turn and then falls back to 1.
    EXPECT_EQ(pilot.own().damageMultiply, 1);
}

TEST_F(BotTurn, ABattleThatTheServerHasLostRestartsSignIn) {
    Begin();
    // From here on the referee answers pings with game 0. After the pause and return, the sign-in
    // scene has to come up within a second.
    serverHasGame = 0;
    World::SetPaused(true);
    World::SetPaused(false);
    game.Until(SceneName::SignIn, 1);
}

TEST_F(BotTurn, DeveloperControlsNeedTheMarker) {
    Begin();
    game.Press(Key{'x'});
    EXPECT_TRUE(pilot.battle().runTimer);
    EXPECT_FALSE(TankTester::instance);

    // The temporary stream closes at the end of this statement, so the empty marker file exists
    // before Begin opens another battle.
    std::ofstream(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile) << "";
    Begin();
    game.Press(Key{'x'});
    EXPECT_FALSE(pilot.battle().runTimer);
    game.Tap("btnTestFire");  // with no number typed
    game.Tap("btnTestVictory");
    game.Until("tapPrompt");
}

TEST_F(BotTurn, TheTankTesterWrapsAroundItsModelsAndDrivesOneWayAtATime) {
    std::ofstream(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile) << "";
    Begin();
    const TankTester& tester = *TankTester::instance;
    game.Tap("btnDestroy");  // with no tank yet
    // Stepping back from the start wraps to the last model. The step forward then replaces that
    // tank, and its destruction is what makes the Ref named last test false further down.
    game.Tap("btnPrevTank");
    const Ref<TankController> last = tester.tank;
    EXPECT_TRUE(game.Reads(tester.allTanks.back().name));
    game.Tap("btnNextTank");
    game.Tap("tglLeft");
    // Switching right on must switch left off, or the two would pull against each other; x then
    // has to grow.
    game.Tap("tglRight");
    EXPECT_FALSE(last);
    EXPECT_FALSE(tester.tglLeft->IsOn());
    const float x = tester.tank->Position().x;
    game.Wait(0.5f);
    EXPECT_GT(tester.tank->Position().x, x);

    game.Tap("inpAmmoIndex");
    game.Type("3\n");
    game.Tap("btnFireTestTank");
    EXPECT_TRUE(game.WaitFor([&] { return game.Reads("BulletCount = 3"); }, 1));
    game.Tap("btnDestroy");
    game.Wait(3);
    // The tank's object outlives its explosion, so it can still be asked after three seconds.
    EXPECT_TRUE(tester.tank->exploded);
}

}  // namespace
