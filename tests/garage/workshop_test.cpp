/*
 * Drives the ammo shop through a whole running game: the fixture signs in, Enter loads the scene,
 * and Order buys a chest by tapping through its confirmation. Most tests then compare three views
 * of the same state: what the screen shows, what the client holds in SharedInfo or the shop
 * controller, and what the server keeps for the player. Workshop() reads a static instance, so
 * tests use it only after Enter has brought the scene up. The last test needs no shop and opens
 * its dialog directly.
 */
#include "garage/ammo/workshop.h"

#include <gtest/gtest.h>

#include "battle/shot/game_bullet.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "garage/ammo/ammo_widgets.h"
#include "garage/ammo/workshop_card.h"
#include "server/players/player.h"
#include "tests/support/wallet.h"
#include "tools/harness/harness.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

using SharedInfo::resources;

class WorkshopTest : public testing::Test, public Tracked {
protected:
    void SetUp() override {
        game.SignIn();
        game.Wait(1);
    }

    void Enter() {
        Scenes::Load(SceneName::AmmoShop);
        game.Until(SceneName::AmmoShop);
        game.Wait(1);
    }

    void Order(const char* chest) {
        game.Tap(chest);
        game.Tap("btnBuy");
        game.Tap("btnAccept");
        game.Wait(0.5f);
    }

    static AmmoShopController& Workshop() { return *AmmoShopController::instance; }

    Harness game;
};

TEST_F(WorkshopTest, AChestsCardsAreOnTheShelvesOnceItsRevealHasClosed) {
    Enter();
    const server::Player before = game.Player();
    Order("chest1");
    game.Until("ChestDisplayer");
    // The number of cards to turn varies, so the loop presses back until the displayer is gone;
    // the cap of 60 keeps a displayer that never closes from hanging the test.
    for (int presses = 0; presses < 60 && game.Sees("ChestDisplayer"); ++presses) {
        game.Back();
        game.Wait(1);
    }
    ASSERT_TRUE(game.Sees("chest1")) << "the back key turns the cards, and does not leave under them";
    EXPECT_FALSE(game.Sees("ChestDisplayer"));

    const server::Player after = game.Player();
    EXPECT_NE(after.ammo, before.ammo);
    ExpectTheServersWallet(game);
    for (const auto& card : Workshop().bulletButtons) {
        // Ammo the player has never owned has no entry in the server's map, and its card must then
        // show 0.
        const auto owned = after.ammo.find(card->BulletId);
        EXPECT_EQ(card->Count, owned == after.ammo.end() ? 0 : owned->second.cards) << "ammo " << card->BulletId;
    }
}

TEST_F(WorkshopTest, EveryRefusedOrderGivesItsGemsBack) {
    Enter();
    const int gems = resources.Gem.Get();
    // Only the server's balance drops to 0. The client still shows its old gems, so it lets the
    // orders through and the server is the one to refuse them.
    game.EditPlayer([](server::Player& player) { player.gems = 0; });
    // With the answers held back, both orders are pending at once and their gems are seen to be
    // gone before any refusal can return them.
    game.wire().holdAnswers = true;
    Order("chest1");
    Order("chest2");
    EXPECT_LT(resources.Gem.Get(), gems);
    game.wire().holdAnswers = false;
    game.Wait(1);
    EXPECT_EQ(resources.Gem.Get(), gems);
    EXPECT_FALSE(game.Sees("ChestDisplayer"));
}

TEST_F(WorkshopTest, TheLessonScrollsToTheFirstHeavyCardAndPointsAtIt) {
    TutorialManager::SetStep(moment::AmmoShopOpens);
    Enter();
    game.Wait(6);
    ASSERT_EQ(TutorialManager::SubStepNumber(), 3);
    TutorialManager::NextSubStep();
    ASSERT_TRUE(Workshop().TapFinger->IsActiveInScene());
    game.Tap(Workshop().TapFinger->Position());
    EXPECT_TRUE(game.Sees("DialogBuyAmmo"));
    EXPECT_FALSE(Workshop().TapFinger->IsActive());

    TutorialManager::SetSubStepNumber(7);
    game.Wait(0.5f);
    EXPECT_EQ(game.wire().CountSent("NextTutorialStep"), 1);
}

// Eleven light ammo take three rows; a class without ammo still takes one.
TEST_F(WorkshopTest, EachClassHasItsShelfOfRowsOfFive) {
    // This is a reference to the shared catalogue, cut down before Enter so that the shelves are
    // laid out from the shortened list.
    std::vector<GameBullet>& catalogue = SharedInfo::cache.AllBulletsInfo;
    std::erase_if(catalogue, [light = 0](const GameBullet& ammo) mutable {
        return ammo.type == AmmoType::Medium || (ammo.type == AmmoType::Ligh && ++light > 11);
    });
    Enter();
    const auto& sections = Workshop().sections;
    EXPECT_FLOAT_EQ(sections[1].line->anchoredPosition.y, -672.8f);
    // The emptied class still pushes the next line down by one row of 201.6 plus 88 for the rest
    // of its section.
    EXPECT_FLOAT_EQ(sections[2].line->anchoredPosition.y, -672.8f - 201.6f - 88);
    EXPECT_FLOAT_EQ(sections[1].bottom->sizeDelta.y, 201.6f + 17);
    // Index 10 falls in row 10 / 5 = 2, column 10 % 5 = 0, so it has the x of a first column and
    // lies two row heights below -140, at -543.2.
    const BuyBulletButton& eleventh = *Workshop().bulletButtons[10];
    EXPECT_EQ(eleventh.object().anchoredPosition, (Vec2{40, -140 - 2 * 201.6f}));
}

TEST_F(WorkshopTest, ACardsLiftedPartsStayWhereTheyWere) {
    Enter();
    BuyBulletButton& card = *Workshop().bulletButtons.front();
    // The three steps move these parts out of the card to become its siblings, so their places are
    // noted beforehand and compared with a small tolerance for float rounding.
    const Object* parts[] = {&card.Icon->object(), card.imgLevelUp1.get(), &card.bulletName->object()};
    std::vector<Vec2> places;
    for (const Object* part : parts) places.push_back(part->Position());
    card.BatchingStep1();
    card.BatchingStep2();
    card.BatchingStep3();
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(parts[i]->parent(), card.object().parent());
        EXPECT_LT((parts[i]->Position() - places[i]).Length(), 0.01f);
    }
}

TEST_F(WorkshopTest, ADelayedTotalIsWrittenLateAndNeverToGems) {
    Enter();
    const int gems = resources.Gem.Get();
    for (const ResourceType kind : {ResourceType::Metal, ResourceType::Gem}) {
        Workshop().Start(Workshop().CollectResources(kind, 7, 1));
    }
    // The total is due after 1 second: at 0.8 it must not be there yet, at 1.2 it must. The same
    // call for gems must leave them as they were.
    game.Wait(0.8f);
    EXPECT_NE(resources.Metal(), 7);
    game.Wait(0.4f);
    EXPECT_EQ(resources.Metal(), 7);
    EXPECT_EQ(resources.Gem.Get(), gems);
}

TEST_F(WorkshopTest, TheAmmoConfirmationShowsAPriceInGems) {
    bool accepted = false;
    auto& dialog =
        ShowDialog<DialogAcceptBuyAmmo>("DialogAcceptBuyAmmo", {.OKAction = {this, [&] { accepted = true; }}});
    dialog.resourceType = ResourceType::Gem;
    dialog.value = 37;
    game.Wait(0.5f);
    EXPECT_TRUE(game.Reads("37"));
    game.Tap("DialogAcceptBuyAmmo/btnOK");
    EXPECT_TRUE(accepted);
}

}  // namespace
