/*
 * Plays the tutorial from a new account to the open game, undisturbed and under interruptions,
 * lost battles, double taps and a bad link. Recruit does the playing up to a given step or
 * condition, and the tests break in between. The full runs end in ExpectOpenGame, which compares
 * the game's own record with the server's and then seeks a real battle. A lesson that was
 * repeated, skipped or paid twice would show up as a difference there or in the stored step.
 */
#include <gtest/gtest.h>

#include "battle/field/tank/tank_controller.h"
#include "core/scene_names.h"
#include "core/sign_in/restart.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "server/players/player.h"
#include "tools/harness/recruit.h"
#include "tutorial/test_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"

namespace {

// The steps at which PlayWithInterruptions breaks in, in the order in which they are played. The
// first battle is handled before this list.
constexpr int kStoredSteps[] = {20, 30, 40, 50, 60, 70, 75, 80, 85, 87, 90};

void ExpectSameAsServer(Harness& game) {
    // Gives reports still under way time to reach the server before the two records are compared.
    game.Wait(5);
    const server::Player player = game.Player();
    EXPECT_EQ(player.tutorialStep, step::Finished);
    EXPECT_EQ(SharedInfo::resources.Metal(), player.metal);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), player.gems);
    EXPECT_EQ(SharedInfo::resources.XP.Get(), player.xp);
    EXPECT_EQ(SharedInfo::profileData.SelectedTankId, player.selectedTank);

    // Keyed by ammo id like the server's map, so the order of the game's list does not matter.
    std::map<int, server::OwnedAmmo> ammo;
    for (const C_PlayerAmmo& owned : SharedInfo::playerInfo.PlayerAmmoes) {
        ammo[owned.AmmoId] = {owned.Level, owned.ResourceCount};
    }
    EXPECT_EQ(ammo, player.ammo);
    EXPECT_EQ(SharedInfo::playerInfo.PlayerTanks.size(), player.tanks.size());
    for (const C_PlayerTank& tank : SharedInfo::playerInfo.PlayerTanks) {
        // With equal counts checked above, at() also throws for a tank that the server does not
        // have.
        EXPECT_EQ(tank.UpdateResource, player.tanks.at(tank.TankId).cards) << "tank " << tank.TankId;
    }
}

// The lessons' own deck is gone, and a real battle can be sought.
void ExpectOpenGame(Harness& game) {
    ExpectSameAsServer(game);
    game.Tap("btnBattle");
    game.Wait(5);
    game.Tap("btnStartBattle");
    EXPECT_TRUE(game.WaitFor([&] { return game.wire().CountSent("JoinBattle") > 0; }));
}

class TutorialIn : public testing::TestWithParam<Languages> {};

TEST_P(TutorialIn, LeadsFromNothingToTheOpenGame) {
    Harness game({.account = Account::New, .game = {.language = GetParam()}});
    game.Launch();
    Recruit(game).PlayToEnd();
    EXPECT_EQ(game.Player().name, "Sara");
    EXPECT_EQ(game.Player().avatar, 5);
    // Exact totals after all gifts and prices of the lessons, so a change to either has to be
    // matched here.
    EXPECT_EQ(game.Player().metal, 620);
    EXPECT_EQ(game.Player().gems, 200);
    ExpectOpenGame(game);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialIn, testing::Values(Languages::Persian, Languages::English));

// Each step is cut off once in its middle, and once more as it begins.
void PlayWithInterruptions(Harness& game, const std::function<void()>& interrupt) {
    Recruit recruit(game);
    game.Launch();
    recruit.PlayUntil(step::FirstBattle, 6);
    interrupt();
    for (const int stored : kStoredSteps) {
        recruit.PlayUntil(stored);
        interrupt();
        // The first call stops as the step begins, this one further into it. The two battles get 7
        // and the other steps 2, so that the interruption falls inside the fight.
        recruit.PlayUntil(stored, stored == step::MovementBattle || stored == step::RageBattle ? 7 : 2);
        interrupt();
    }
    recruit.PlayToEnd();
    ExpectOpenGame(game);
}

TEST(Tutorial, SurvivesQuittingAtEveryStep) {
    Harness game({.account = Account::New});
    PlayWithInterruptions(game, [&] {
        game.Quit();
        game.Launch();
    });
}

TEST(Tutorial, SurvivesSigningInAgainAtEveryStep) {
    Harness game({.account = Account::New});
    PlayWithInterruptions(game, [&] {
        // Restarts the sign-in within the same run, so unlike a quit it also tries what the
        // running game still holds in memory.
        RestartSignIn();
        game.Until(SceneName::SignIn);
        game.Step();
    });
}

TEST(Tutorial, OffersALostOrAbandonedBattleAgain) {
    Harness game({.account = Account::New});
    Recruit recruit(game);
    const BattlePilot pilot(game);
    // The instance is tested first, because outside a battle there is none whose status could be
    // read.
    const auto fighting = [&] { return InputManager::instance && pilot.battle().gameStatus() == GameStatus::Shot; };
    const auto inMenu = [] { return Scenes::Current() == SceneName::MainMenu; };
    game.Launch();
    for (const int battle : {step::MovementBattle, step::RageBattle, step::LastBattle}) {
        recruit.PlayUntil(battle);
        recruit.PlayUntil(fighting);
        // The battle is abandoned first and lost the second time, by setting the player's own
        // health to 0. Neither may advance the stored step, and the fight must be offered again.
        game.Tap("btnLeave");
        game.Until(SceneName::MainMenu);

        recruit.PlayUntil(fighting);
        pilot.own().SetHealth(0);
        recruit.PlayUntil(inMenu);
        game.Wait(3);
        EXPECT_EQ(game.Player().tutorialStep, battle);
    }
    recruit.PlayToEnd();
    ExpectOpenGame(game);
}

TEST(Tutorial, SurvivesDoubleTapsAndTheBackKey) {
    Harness game({.account = Account::New});
    Recruit recruit(game);
    recruit.fidgets = true;
    game.Launch();
    recruit.PlayToEnd();
    ExpectOpenGame(game);
}

TEST(Tutorial, SurvivesABadLinkThatAlsoLosesEveryBattlesReport) {
    Harness game({.account = Account::New, .faults = {.drop = 0.1f, .duplicate = 0.1f, .delay = 0.3f}});
    int inMenu = 0;  // the menu's first two go as well, so that it gets a record from before the win
    game.wire().lose = [&](const WireMessage& message) {
        if (message.name != "NextTutorialStep") return false;
        // In a battle the count is held at 0 and the report is lost. Back in the menu it goes 1,
        // 2, 3: the first two are lost and the third gets through. The next battle starts the
        // count afresh.
        inMenu = InputManager::instance ? 0 : inMenu + 1;
        return inMenu <= 2;
    };
    game.Launch();
    Recruit(game).PlayToEnd();
    ExpectOpenGame(game);
    EXPECT_LT(game.wire().CountSent("SendPing"), 600);  // repeated answers must not breed pings
}

TEST(Tutorial, TheDevelopersButtonReportsItsStep) {
    Harness game({.account = Account::Beginner});
    game.EditPlayer([](server::Player& player) { player.tutorialStep = step::FirstChest; });
    game.SignIn();
    Instantiate([](Object& root) {
        auto& shortcut = root.Add<TestTutorial>();
        // The button reports the step set here, which matches the player's stored one, and the
        // server then moves the player on to the rage battle.
        shortcut.level = step::FirstChest;
        shortcut.btnOK = kit::Button(kit::Screen(root, "developer", layer::Toast), "btnReport", Tone::Gold, "Report");
    });
    game.Tap("btnReport");
    game.Wait(1);
    EXPECT_EQ(game.Player().tutorialStep, step::RageBattle);
}

}  // namespace
