/*
 * Taps through the three overlays that show what was won: a chest's contents, a single card and a
 * bundle. Each is staged over a page-sized button, so a tap that slips through is counted in
 * pageTaps, and the end of a reveal in dismissals. A test shows something, taps through it, and
 * then has ExpectClosedOnce prove that it ended exactly once and left the page usable.
 */
#include <gmock/gmock.h>

#include "core/state/shared_info.h"
#include "msg/common.h"
#include "shop/reveals/bundle_displayer.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "tools/harness/harness.h"
#include "ui/kit/kit.h"
#include "ui/text/message_manager.h"

namespace {

using testing::Contains;

constexpr int kUnknownAmmo = 999;

// The three overlays over a page that is one large button.
class Reveals : public testing::Test {
protected:
    Reveals() {
        game.SignIn();
        game.Stage([this](Object& scene) {
            kit::BareButton(kit::Screen(scene, "Page"), "btnPage", {0, 0, 1360, 768}).onClick.Add(&scene, [this] {
                ++pageTaps;
            });
            chests = AddChestDisplayer(scene);
            cards = AddCardDisplayer(scene);
            bundles = AddBundleDisplayer(scene, *chests);
            // The bundle displayer is given the chests to end in and no handler of its own; its
            // endings are counted through these two.
            chests->LastClick = cards->LastClick = {&scene, [this] { ++dismissals; }};
        });
    }

    void TapAndWait(float seconds = 1.6f) {
        // This is the middle of the page. The default wait is long enough for the next tap to
        // count.
        game.Tap(Vec2{680, 384});
        game.Wait(seconds);
    }

    void ExpectClosedOnce() {
        // The exchange reads and clears the counter, so the check can run several times in one
        // test.
        EXPECT_EQ(std::exchange(dismissals, 0), 1);
        EXPECT_EQ(pageTaps, 0);
        game.Tap("btnPage");
        EXPECT_EQ(std::exchange(pageTaps, 0), 1);
    }

    Harness game;
    Ref<ShopChestDisplayer> chests;
    Ref<CardDisplayer> cards;
    Ref<ShopBundleDisplayer> bundles;
    int dismissals = 0;
    int pageTaps = 0;
};

TEST_F(Reveals, AChestGivesOneItemATapThenItsTotals) {
    chests->Show(
        2,
        {.Metal = 300, .ChestAmmo = {{12, 4}, {kUnknownAmmo, 9}}, .ChestNewAmmo = {{65}}, .ChestTankCards = {{3, 2}}},
        true);
    TapAndWait(0.1f);
    TapAndWait();  // too soon after the first to count
    EXPECT_THAT(Sight::Texts("RewardCard"), Contains("300"));
    for (const std::string& name :
         {MessaageManager::GetBulletName(12), MessaageManager::GetTankName(3), MessaageManager::GetBulletName(65)}) {
        TapAndWait();
        EXPECT_THAT(Sight::Texts("RewardCard"), Contains(name));
    }
    EXPECT_THAT(Sight::Texts("RewardCard"), Contains(Text(msg::New)));

    TapAndWait(0);
    TapAndWait();  // the totals are still being laid out
    // Metal, ammo 12, tank 3 and ammo 65 make four; the unknown ammo gets neither a card nor a
    // total.
    EXPECT_EQ(Sight::FindVisible("RewardTotal").size(), 4u);
    EXPECT_EQ(dismissals, 0);
    TapAndWait();
    ExpectClosedOnce();
}

TEST_F(Reveals, ASecondChestReplacesTheFirstAndAnEmptyOneStillCloses) {
    chests->Show(1, {.Metal = 10}, true);
    TapAndWait();
    chests->Show(77, {}, false);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("RewardCard"));
    EXPECT_FALSE(game.Sees("Chest"));
    TapAndWait();
    ExpectClosedOnce();
}

TEST(RevealTotals, RowsOfTwelveAreCentred) {
    // Cells are 100 apart and rows 150, and each row is centred on its own count: of 13, the first
    // 12 run from -550 to 550 and the last stands alone at 0.
    EXPECT_EQ(ShopChestDisplayer::TotalCellPosition(0, 13), (Vec2{-550, 0}));
    EXPECT_EQ(ShopChestDisplayer::TotalCellPosition(11, 12), (Vec2{550, 0}));
    EXPECT_EQ(ShopChestDisplayer::TotalCellPosition(12, 13), (Vec2{0, 150}));
    EXPECT_EQ(ShopChestDisplayer::TotalCellPosition(1, 2), (Vec2{50, 0}));
}

TEST_F(Reveals, ASingleCardCountsUpFromWhatThePlayerHas) {
    SharedInfo::playerInfo.PlayerAmmoes = {{.AmmoId = 12, .ResourceCount = 3, .Level = 2}};
    const std::string needed = std::to_string(SharedInfo::cache.GetBullet(12)->GetUpdateRequires(2)->ResourceRequire);
    cards->Show(12, 5, ShopStuffType::Ammo);
    game.Wait(0.6f);
    // The count holds at 3 for a moment before the 5 new cards are added, ending at 8.
    EXPECT_TRUE(game.Reads("3/" + needed));
    game.Wait(2);
    EXPECT_TRUE(game.Reads("8/" + needed));
    EXPECT_FALSE(game.Reads(Text(msg::New)));

    // Ammo 5 is not in PlayerAmmoes, which makes it new.
    cards->Show(5, 1, ShopStuffType::Ammo);
    game.Wait(2);
    EXPECT_EQ(Sight::FindVisible("RewardCard").size(), 1u);
    EXPECT_TRUE(game.Reads(Text(msg::New)));
    TapAndWait(0);
    TapAndWait();
    ExpectClosedOnce();
}

TEST_F(Reveals, ARewardWithoutACardStillCloses) {
    for (const ShopStuffType kind : {ShopStuffType::Ammo, ShopStuffType::Video}) {
        cards->Show(kUnknownAmmo, 1, kind);
        TapAndWait();
        ExpectClosedOnce();
    }
}

TEST_F(Reveals, ABundleIsUnpackedItemByItemAndEndsInItsChest) {
    bundles->Show({.BundleId = "Arena4",
                   .Metal = 500,
                   .chestDetail = C_ChestDetail{.ChestId = 1, .Metal = 7},
                   .TankId = 3,
                   .tankLevel = 2});
    TapAndWait(2);  // before the first item
    // The names count from 0, so Arena4 is number 3.
    EXPECT_TRUE(game.Reads(MessaageManager::GetArenaName(3)));
    EXPECT_THAT(Sight::Texts("BundleItem"), Contains("500"));
    for (int tap = 0; tap < 4; ++tap) {  // the tank takes two
        EXPECT_FALSE(game.Sees("Chest"));
        TapAndWait();
    }
    EXPECT_TRUE(game.Sees("Chest"));
    EXPECT_FALSE(game.Sees("BundleItem"));
    // One tap for the metal, one for the totals, one to close.
    for (int tap = 0; tap < 3; ++tap) TapAndWait();
    ExpectClosedOnce();
}

TEST_F(Reveals, ABundleWithoutAChestEndsByItself) {
    bundles->Show({.BundleId = "Special1", .Gem = 20});
    game.Wait(2);
    TapAndWait();
    ExpectClosedOnce();

    // With nothing in it the bundle closes without a tap.
    bundles->Show({});
    game.Wait(2);
    ExpectClosedOnce();
}

}  // namespace
