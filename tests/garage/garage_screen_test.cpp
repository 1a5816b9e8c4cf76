/*
 * Plays the garage screen as a user would, with swipes and taps against the harness's server. Two
 * copies of the player matter: the server's, changed through EditPlayer and read through Player(),
 * and the client's in SharedInfo, which can be made to differ on purpose. Enter prepares the
 * server's copy, signs in again so that the client loads it, and opens the garage. From there
 * tests compare the tank on display, the wallet and the server's record.
 */
#include "garage/workshop/garage_screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "garage/tanks/tank_changer.h"
#include "garage/upgrade/tank_reveal.h"
#include "garage/workshop/carousel.h"
#include "menu/tank/menu_tank.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "net/player_terms.h"
#include "server/players/player.h"
#include "tests/support/wallet.h"
#include "tools/harness/harness.h"
#include "tools/harness/sight.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

using SharedInfo::profileData;
using SharedInfo::resources;

// A beginner whose selected tank, number 1, lags behind tank 3 and has cards to spare.
class GarageTest : public testing::Test {
protected:
    // Has to cover Price(), so that the plain upgrade needs no gems.
    static constexpr int kMetal = 5000;

    // The first sign-in provides the player to edit. `prepare` runs after the common setup and so
    // can override it, as with a metal of 1. The client still holds what it loaded before the
    // edit, which is why a restart follows.
    void Enter(const std::function<void(server::Player&)>& prepare = [](server::Player&) {}) {
        game.SignIn();
        game.EditPlayer([&](server::Player& player) {
            player.tanks.at(1).cards = 100;
            player.tanks.at(3).level = 4;
            player.metal = kMetal;
            prepare(player);
        });
        Restart();
        Visit();
    }

    void Restart() {
        game.Quit();
        game.SignIn();
    }

    // The garage can be open while it still waits for its data, so the cover has to go before the
    // cards can be used; the last wait lets them settle.
    void Visit() {
        game.Tap("TankShop");
        game.Until("Garage");
        game.UntilGone("Waiting");
        game.Wait(1.5f);
    }

    // A card takes 168 units of drag. Swipe(1) goes from x 900 to 732 and moves one card on; a
    // negative count drags right and moves back. The wait lets the carousel snap into place.
    void Swipe(int cards) {
        game.Drag({900, 90}, {900 - 168.f * cards, 90});
        game.Wait(1.2f);
    }

    void OrderUpgrade() {
        game.Tap("btnBuyUpgrade");
        game.Tap("btnUpgradeTank");
    }

    // The reveal opens without waiting for the server, so this also works while answers are held
    // and for an upgrade that is refused. It takes two taps, one to skip ahead and one to close.
    void WatchReveal() {
        game.Until("btnReveal");
        game.Wait(1.2f);
        game.Tap("btnReveal");  // skips
        game.Wait(0.2f);
        game.Tap("btnReveal");
        game.UntilGone("btnReveal", 1);
        game.Wait(2);
    }

    // Looks the model up anew on each call, since a change of tank replaces it; do not keep the
    // reference across a swipe. It serves the menu as well as the garage.
    static InMenuTankController& Model() {
        return *Sight::FindVisible("TankDisplayer").at(0)->GetInChildren<TankChanger>()->Model();
    }

    // The discount of 0.3 applies because tank 1, at level 1, lags behind tank 3 at level 4.
    static int Price() { return terms::DiscountedPrice(SharedInfo::cache.FindTank(1, 2)->MetalRequire, 0.3f); }

    Harness game{{.account = Account::Beginner}};
};

TEST_F(GarageTest, SwipingSelectsAnOwnedTankButOnlyShowsALockedOne) {
    Enter();
    // Cards do not follow tank numbers: one card on from tank 1 stands tank 3, and two further
    // stands tank 2.
    Swipe(1);
    EXPECT_EQ(game.Player().selectedTank, 3);
    EXPECT_EQ(Model().level, 4);

    Swipe(2);
    EXPECT_EQ(Model().TankId, 2);
    game.Tap("btnBuyUpgrade");
    EXPECT_TRUE(game.Reads(Text(msg::TankUnlocksAtLevel, 3)));
    // Two drags, because one of eight cards would end at 900 - 1344, far off the screen.
    Swipe(4);
    Swipe(4);
    EXPECT_EQ(Model().TankId, 10) << "the tutorial's enemies are not on show";

    game.Back();
    game.Until("mainMenuScene");
    game.Wait(1);
    // The locked tanks looked at since have not replaced tank 3 as the selection, and the battle
    // below must start with it too.
    EXPECT_EQ(Model().TankId, 3);

    game.Tap("btnBattle");
    game.Wait(3);
    game.Tap("btnStartBattle");
    game.Until("battleScene");
    const C_PlayerState* mine = FindBy(SharedInfo::battleData.players, &C_PlayerState::IsAI, false);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->TankId, 3);
    EXPECT_EQ(mine->TankLevel, 4);
}

TEST_F(GarageTest, UpgradesAtTheCatchUpPrice) {
    Enter();
    const int xp = resources.XP.Get();
    OrderUpgrade();
    WatchReveal();
    EXPECT_EQ(resources.Metal(), kMetal - Price());
    EXPECT_GT(resources.XP.Get(), xp);
    EXPECT_EQ(Model().level, 2);
    ExpectTheServersWallet(game, 0);
    // A new sign-in loads the player from the server again, which shows that the upgrade was kept
    // there and not just drawn.
    Restart();
    game.Wait(1);
    ExpectTheServersWallet(game, 0);
    EXPECT_EQ(Model().level, 2);
}

TEST_F(GarageTest, PaysAShortfallInGems) {
    Enter([](server::Player& player) {
        player.metal = 1;
        player.gems = 50;
    });
    // Holding the answers shows that payment and reveal go ahead before the server has confirmed
    // them.
    game.wire().holdAnswers = true;
    OrderUpgrade();
    game.Tap("btnAccept");
    WatchReveal();
    // Only the missing metal is converted, not the whole price: if the price were 700, the 1 metal
    // in hand would leave 699 to pay in gems.
    EXPECT_EQ(resources.Gem.Get(), 50 - Resource::CalculateMetalToGem(Price() - 1));
    ExpectTheServersWallet(game, 0);
}

TEST_F(GarageTest, AtItsTopLevelATankOffersNoUpgrade) {
    Enter([](server::Player& player) {
        for (const C_TankInfo& row : SharedInfo::cache.AllTanks) {
            // Finds the top level from the tank's own rows, so the test keeps working when the
            // table grows.
            if (row.Id == 1) player.tanks.at(1).level = std::max(player.tanks.at(1).level, row.Level);
        }
    });
    game.Tap("btnBuyUpgrade");
    game.Wait(0.5f);
    const std::vector<std::string> texts = Sight::Texts("DialogTankUpgrade");
    EXPECT_FALSE(game.Sees("btnUpgradeTank"));
    EXPECT_TRUE(Holds(texts, Text(msg::MaxLevel)));
    EXPECT_TRUE(Holds(texts, MessaageManager::GetTankName(1)));
    EXPECT_FALSE(Holds(texts, Text(msg::TankUpgradeReward)));
}

TEST_F(GarageTest, CountsEveryCardThoughTheUpgradeTakesFewer) {
    Enter();
    const std::string count = fmt::format("100/{}", SharedInfo::cache.FindTank(1, 2)->ResourceRequire);
    EXPECT_TRUE(game.Reads(count)) << "on the tank's card";
    game.Tap("btnBuyUpgrade");
    game.Wait(0.5f);
    // Searches the dialog's texts alone, because the card behind it shows the same count and would
    // satisfy a search of the whole screen.
    EXPECT_TRUE(Holds(Sight::Texts("DialogTankUpgrade"), count));
}

TEST_F(GarageTest, TakesNothingWithoutCardsMeansOrConnection) {
    Enter([](server::Player& player) { player.gems = 0; });
    Swipe(1);
    OrderUpgrade();
    EXPECT_TRUE(game.Reads(Text(msg::NotEnoughTankCards)));
    game.Back();
    game.Wait(0.5f);
    Swipe(-1);

    // Only the client's metal is emptied, so the refusal has to come from the client's own check.
    resources.SetMetal(0);
    OrderUpgrade();
    EXPECT_TRUE(game.Reads(Text(msg::NotEnoughResources)));
    game.Wait(0.5f);
    game.Back();

    resources.SetMetal(kMetal);
    // The button's place is taken while the server still runs, so the tap needs no search after
    // the connection is gone.
    const Vec2 button = game.Reach("btnUpgradeTank");
    game.StopServer();
    game.Tap(button);
    EXPECT_EQ(resources.Metal(), kMetal);
    EXPECT_FALSE(TankUpdater::instance->isEnabled);
    // The client has to stop the order by itself in all three cases: too few cards, too few means,
    // no connection.
    EXPECT_EQ(game.wire().CountSent("RequestUpdateTank"), 0);
}

TEST_F(GarageTest, ARefusedUpgradeGivesNothingHoweverLateItsAnswer) {
    Enter();
    for (const bool late : {false, true}) {
        // The server has no cards while the client believes in 100, so the client lets the order
        // through and the server refuses it. Both are set again on each pass, since the first may
        // have changed the client's count.
        game.EditPlayer([](server::Player& player) { player.tanks.at(1).cards = 0; });
        SharedInfo::playerInfo.FindTank(1)->UpdateResource = 100;
        game.wire().holdAnswers = late;
        OrderUpgrade();
        WatchReveal();
        // On the second pass the refusal arrives only now, after the reveal has closed, and must
        // still undo the upgrade.
        game.wire().holdAnswers = false;
        game.Wait(2);
        EXPECT_EQ(Model().level, 1);
        ExpectTheServersWallet(game, 0);
    }
}

TEST_F(GarageTest, LostAndRepeatedAnswersLeaveOneSetOfCards) {
    game.SignIn();
    game.Tap("TankShop");
    game.wire().lose = [](const WireMessage& message) { return message.name == "requestPlayerTankComplete"; };
    game.Wait(3);
    ASSERT_TRUE(game.Sees("Waiting"));
    game.wire().lose = {};
    // The screen asks again while it waits, so answers pile up here and are released together;
    // each must refill the cards, not add another set.
    game.wire().holdAnswers = true;
    game.Wait(3);
    game.wire().holdAnswers = false;
    game.UntilGone("Waiting");
    game.Wait(1);
    EXPECT_EQ(Sight::FindVisible("tankCard1").size(), 1u);
}

TEST_F(GarageTest, AJumpOfLevelsUnlocksEveryTankPassed) {
    Enter();
    // Jumps past level 3, at which tank 2 unlocks, so comparing the new level for equality would
    // miss that tank.
    profileData.XPLevel = 6;
    game.Step();
    EXPECT_TRUE(SharedInfo::playerInfo.FindTank(2));
    EXPECT_TRUE(SharedInfo::playerInfo.FindTank(4));
    EXPECT_FALSE(SharedInfo::playerInfo.FindTank(5));
}

// Another screen may ask for a tank to be shown first; the wish is used up either way.
TEST_F(GarageTest, ArrivesAtTheTankItWasSentToOnce) {
    Enter();
    game.Back();
    game.Until("mainMenuScene");

    SharedInfo::TankShopScrollToTankId = 10;
    Visit();
    EXPECT_EQ(Model().TankId, 10);
    EXPECT_EQ(SharedInfo::TankShopScrollToTankId, -1);
    game.Tap("btnBuyUpgrade");
    EXPECT_TRUE(game.Reads(Text(msg::TankUnlocksByInviting)));
    EXPECT_EQ(game.Player().selectedTank, 1) << "a tank that is not the player's is only looked at";

    game.Back();
    game.Until("mainMenuScene");
    SharedInfo::TankShopScrollToTankId = 99;
    Visit();
    EXPECT_EQ(Model().TankId, 1) << "without a card for it, the selected tank is shown";
    EXPECT_EQ(SharedInfo::TankShopScrollToTankId, -1);
}

TEST_F(GarageTest, ACardCanBeGivenALevelWithoutTheTankChanging) {
    Enter();
    // Changes just the level written on the card; the model on the stand is updated separately.
    Sight::FindVisible("carousel").at(0)->GetInChildren<MySnapScrolling>()->BuyTank(1, 9);
    EXPECT_TRUE(game.Reads(Text(msg::LevelNumber, 9)));
    EXPECT_EQ(Model().level, 1);
}

TEST_F(GarageTest, WearsADownloadedSkinHereAndInTheMenu) {
    Enter([](server::Player& player) { player.tanks.at(1).skins = {"melon"}; });
    game.Tap("btnNextSkin");
    game.Wait(0.5f);
    EXPECT_EQ(Model().object().name, "mtank_1_melon");
    EXPECT_EQ(game.Player().Tank().selectedSkin, "melon");

    game.Tap("btnBack");
    game.Until("mainMenuScene");
    game.Wait(1);
    EXPECT_EQ(Model().object().name, "mtank_1_melon");
    // With one skin owned, the step after melon wraps round to the plain tank, which is stored as
    // an empty skin name.
    game.Tap("btnNextSkin");
    game.Wait(0.5f);
    EXPECT_EQ(game.Player().Tank().selectedSkin, "");
}

TEST_F(GarageTest, TheTutorialLeavesOnlyWithATankThatThePlayerMayHave) {
    constexpr Vec2 kFinger{55, 768 - 27};
    game.SignIn();
    game.Wait(1);
    // The step is set on the server and in the client, so that both agree on where the tutorial
    // stands.
    game.EditPlayer([](server::Player& player) { player.tutorialStep = step::ChooseTank; });
    TutorialManager::SetStep(step::ChooseTank, 0);
    Visit();
    EXPECT_EQ(TutorialManager::SubStepNumber(), 1);
    TutorialManager::NextSubStep();
    Swipe(3);
    // The card reached does not hold a tank the player may have, so the tap changes nothing and
    // the sub-step stays at 2. One card back, tank 6 moves it on to 3.
    game.Tap(kFinger);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 2);
    Swipe(-1);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 3);
    game.Tap(kFinger);
    game.Until("mainMenuScene");
    EXPECT_EQ(game.Player().tutorialStep, step::MovementBattle);
    EXPECT_EQ(game.Player().selectedTank, 6);
}

}  // namespace
