/*
 * Plays the game through its harness to check how levels and arenas are shown: the level-up popup,
 * the road of levels, the arena pages and their chests. Tests tap and drag like a player, then
 * look at the texts on the screen or at the dialog's own fields. Some reach a state by playing,
 * with the server's player edited before signing in; others change the client's shared tables or
 * profile after signing in, before the dialog that reads them opens.
 */
#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/snap_pager.h"
#include "menu/bars/resource_bar.h"
#include "msg/common.h"
#include "progression/arenas/arena_page.h"
#include "progression/arenas/dialog_arena.h"
#include "progression/levels/level_road.h"
#include "progression/levels/level_up.h"
#include "server/players/player.h"
#include "shop/chests/dialog_arena_chests.h"
#include "tools/harness/battle_pilot.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"

namespace {

using testing::Contains;

template <class Kind>
Kind& OpenDialog() {
    // Works on the dialog opened last, so a test calls it only after the tap that opens the
    // dialog. The kind cannot be deduced and has to be named.
    return DialogManager::instance->GetLastDialog()->object().Require<Kind>();
}

TEST(Levels, OnlyALevelGainedInPlayIsCelebrated) {
    Harness game{{.account = Account::Beginner}};
    game.EditPlayer([](server::Player& player) {
        player.xp = 80;  // the last of level 2
        player.metal = 5000;
        // Cards and metal in plenty, so that the upgrade below cannot fail for want of either.
        for (auto& [id, ammo] : player.ammo) ammo.cards = 100;
    });
    game.SignIn();
    game.Wait(2);
    // A level that the player already has at sign-in must not be celebrated.
    EXPECT_FALSE(game.Sees("LevelUp"));

    // The way to upgrading an ammo, whose XP lifts the player from the last point of level 2 into
    // level 3.
    for (const char* control : {"btnBattle", "slot1", "btnUpdate", "btnUpgrade"}) {
        game.Tap(control);
        game.Wait(1);
    }
    game.Wait(3);
    game.Tap("AmmoReveal");
    game.Until("LevelUp");
    game.Tap(Vec2{680, 20});  // too early
    game.Wait(2.5f);
    // Finding the texts after the wait also proves that the early tap did not close the popup.
    EXPECT_THAT(Sight::Texts("LevelUp"), testing::IsSupersetOf({std::string("3"), Text(msg::IronMill)}));
    game.Tap("LevelUp/btnBackground");
    game.UntilGone("LevelUp");
}

TEST(Levels, ALeapOverALevelShowsOnlyTheNewLevelsUnlocks) {
    // Going from 4 to 6 skips level 5, whose unlocks must not be among the cards.
    static constexpr int kNewLevel = 6;
    Harness game;
    game.SignIn();
    game.Wait(1);
    const Cache& cache = SharedInfo::cache;
    const auto unlocked = [](const std::vector<C_Level>& rows) {
        return std::ranges::count(rows, kNewLevel, &C_Level::XPLevelRequire);
    };
    // Only rows with Level 1 count, so a tank is counted once and not again for its higher levels.
    const auto tanks = std::ranges::count_if(
        cache.AllTanks, [](const C_TankInfo& tank) { return tank.Level == 1 && tank.LevelRequire == kNewLevel; });
    ResourceBarController::instance->showLevelUp(4, kNewLevel);
    game.Until("LevelUp");
    game.Wait(3);

    const XPLevelupController& popup = *World::FindAll<XPLevelupController>().at(0);
    EXPECT_EQ(popup.txtOldLevel->text, "4");
    EXPECT_EQ(popup.txtNewLevel->text, "6");
    EXPECT_EQ(Count(popup.cardsPanel->children()),
              tanks + unlocked(cache.biuldingLevels.MetalColector) + unlocked(cache.biuldingLevels.IronMill));
    // Without this the equality above would also pass with no cards on either side.
    EXPECT_GT(Count(popup.cardsPanel->children()), 0);
    for (const Object* card : popup.cardsPanel->children()) {
        EXPECT_TRUE(card->Require<DialogXPLevelsCard>().txtName->object().IsActiveInScene()) << "turned up";
    }
}

TEST(Levels, TheRoadOpensWithThePlayerInTheMiddle) {
    Harness game;
    game.SignIn();
    game.Tap("btnXP");
    game.Wait(1);
    auto& road = OpenDialog<DialogXPLevels>();
    const C_Level last = SharedInfo::cache.biuldingLevels.Exp.back();
    // For any XP up to the start of the last level the pointer stays at x = 680, so it is the road
    // that moves beneath it.
    for (const int xp : {SharedInfo::resources.XP.Get(), 0, 55, last.LMinValue}) {
        road.SetValue(xp);
        EXPECT_NEAR(road.xpPointerRectTransform->Position().x, 680, 1) << xp;
    }
    // Beyond the end of the last level the pointer itself moves, to 200 right of the middle.
    road.SetValue(last.LMaxValue + 1000);
    EXPECT_NEAR(road.xpPointerRectTransform->Position().x, 880, 1);
}

TEST(Arenas, AnArenaWonInBattleIsUnlockedOnceWithPagingBlocked) {
    Harness game{{.account = Account::Beginner}};
    game.EditPlayer([](server::Player& player) {
        // Five short of the 300 trophies of arena 2, so one victory crosses the line.
        player.trophies = player.bestTrophies = 295;
        player.wins = 20;  // past the requests for a rating
    });
    game.SignIn();
    BattlePilot pilot(game);
    // The only player who is not an AI gets five times the health, so that the pilot lives to win.
    pilot.Join(
        {.adjust = [](BattleDatas& battle) { FindBy(battle.players, &C_PlayerState::IsAI, false)->Health *= 5; }});
    pilot.PlayToResult();
    pilot.LeaveResult();
    game.Until("DialogArena");

    const auto& carousel = OpenDialog<DialogArena>();
    // Both the button and the drag come during the unlocking, and the page has to stay at 2.
    game.Tap("btnRight");
    game.Drag({900, 400}, {300, 400});
    EXPECT_EQ(carousel.arenaScroll->CurrentPage(), 2);
    // Still grey while the animation runs; the arena's picture gets its colour by the end of it.
    EXPECT_TRUE(carousel.arenaControllers[2]->maps[0]->Icon->grey);
    EXPECT_TRUE(game.WaitFor([&] { return !carousel.isAnimating; }));
    EXPECT_FALSE(carousel.arenaControllers[2]->ArenaPicture->grey);
    EXPECT_THAT(Sight::Texts("arena2"), Contains("+300"));
    // The same drag as before now turns the page, so the block is lifted with the animation.
    game.Drag({900, 400}, {300, 400});
    EXPECT_EQ(carousel.arenaScroll->CurrentPage(), 3);
    EXPECT_TRUE(carousel.arenaControllers[3]->ArenaPicture->grey);
    game.Tap("arena3/btnChestsInfo");
    game.Until("DialogArenaChestInfo");
    game.Back();
    game.UntilGone("DialogArenaChestInfo");
    game.Back();

    // Opened a second time, the arena must not be unlocked again.
    game.Tap("btnArena");
    game.Wait(0.2f);
    EXPECT_FALSE(OpenDialog<DialogArena>().isAnimating);
}

TEST(Arenas, EachChestKindShowsItsLaterRowOfTheTable) {
    Harness game;
    game.SignIn();
    game.Wait(1);
    std::vector<C_ArenaChest>& chests = SharedInfo::cache.allChests;
    for (const auto& [kind, cards] : {std::pair{ChestType::AmmoPack, 77}, {ChestType::PassChest2, 99}}) {
        // The new row starts as a copy of the first. The reference is good only for this round,
        // because the next emplace_back may move the rows.
        C_ArenaChest& again = chests.emplace_back(chests.at(0));
        again.chestType = kind;
        for (C_ChestContent& content : again.contents) content.resCount = cards;
    }
    auto& dialog = ShowDialog<DialogArenaChestInfo>("DialogArenaChestInfo");
    dialog.Initialize(1);
    // The row added last decides what its kind shows, and 77 appears nowhere else in this test.
    EXPECT_EQ(dialog.txtBlt[0]->text, "X77");
    for (const auto& count : dialog.txtBlt) EXPECT_NE(count->text, "X99") << "a pass chest is no battle chest";
    game.Tap("btnChest1");
    EXPECT_EQ(OpenDialog<DialogBoxChestInfo>().txtResourceCount->text, "X77");
}

TEST(Arenas, AnArenaBeyondTheLastPageLightsEveryPage) {
    constexpr int kTutorialAmmo[] = {5, 54, 10, 2, 7, 27, 9, 3, 65, 66, 67, 33, 12};
    Harness game;
    game.SignIn();
    game.Wait(1);
    std::vector<GameBullet>& ammo = SharedInfo::cache.AllBulletsInfo;
    // This ammo is in the tutorial's list and now also fits level 1, so it could land on two
    // pages; the counts below expect it on page 0 alone.
    FindIf(ammo, [](const GameBullet& row) { return row.bltID == 5; })->LevelRequire = 1;
    // Counts the rows that a page should show: hidden ammo is left out before the page's own
    // condition is asked.
    const auto listed = [&](auto select) {
        return std::ranges::count_if(
            ammo, [&](const GameBullet& row) { return row.type != AmmoType::Hidden && select(row); });
    };
    const auto inTutorial = [&](const GameBullet& row) { return Holds(kTutorialAmmo, row.bltID.Get()); };
    // An arena past the last page, marked as new: the dialog has to stop at the last page and play
    // no unlocking.
    SharedInfo::profileData.Arena = 9;
    SharedInfo::profileData.NewArena = true;
    game.Tap("btnArena");
    game.Wait(0.5f);

    const auto& carousel = OpenDialog<DialogArena>();
    EXPECT_FALSE(carousel.isAnimating);
    EXPECT_EQ(carousel.arenaScroll->CurrentPage(), SharedInfo::cache.LastArena());
    for (const auto& page : carousel.arenaControllers) EXPECT_FALSE(page->ArenaPicture->grey) << page->ArenaId;
    EXPECT_TRUE(game.Sees("btnLeft"));
    // On the last page there is nowhere further to go, just as the left button is gone on page 0
    // below.
    EXPECT_FALSE(game.Sees("btnRight"));
    carousel.arenaScroll->GoToPage(0);
    game.Wait(0.2f);
    EXPECT_FALSE(game.Sees("btnLeft"));
    EXPECT_TRUE(game.Sees("btnRight"));

    EXPECT_EQ(Count(carousel.arenaControllers[0]->ammoPanel->children()), listed(inTutorial));
    EXPECT_EQ(Count(carousel.arenaControllers[1]->ammoPanel->children()),
              listed([&](const GameBullet& row) { return row.LevelRequire == 1 && !inTutorial(row); }));
    EXPECT_EQ(carousel.arenaControllers[1]->txtTrophy->text, "+0");
}

TEST(Arenas, AmmoLiesInCentredRows) {
    const Vec2 cell{100, 80};
    // One row of five, centred on 0: index 4 is two cells right of the middle, and y is half a
    // cell down.
    EXPECT_EQ(ArenaController::AmmoPosition(4, 5, cell), (Vec2{200, -40}));
    // Six make two rows of three, so index 3 starts the second row, one cell left and one and a
    // half cells down.
    EXPECT_EQ(ArenaController::AmmoPosition(3, 6, cell), (Vec2{-100, -120}));
    // Seven make a row of four and a row of three. Index 3 ends the row of four at (3 - 1.5) * 100
    // = 150, and index 6 ends the row of three at 100.
    EXPECT_EQ(ArenaController::AmmoPosition(3, 7, cell), (Vec2{150, -40}));
    EXPECT_EQ(ArenaController::AmmoPosition(6, 7, cell), (Vec2{100, -120}));
}

}  // namespace
