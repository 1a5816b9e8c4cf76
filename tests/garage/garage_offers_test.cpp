/*
 * Exercises the garage's selling widgets and dialogs inside a running game: skin tiles, purchase
 * dialogs, the skin reveal, the shop invitation and the tank tile. A test puts a widget on the
 * shelf or opens a dialog, writes the player's means straight into SharedInfo, taps objects by
 * name, and then checks callbacks or what is on screen. The callbacks are bound to the fixture,
 * which is Tracked for that purpose.
 */
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "garage/avatars/dialog_buy_avatar.h"
#include "garage/skins/dialog_buy_skin.h"
#include "garage/skins/skin_layout.h"
#include "garage/skins/skin_reveal.h"
#include "garage/skins/skin_tiles.h"
#include "garage/workshop/buy_tank_button.h"
#include "garage/workshop/garage_dialogs.h"
#include "msg/garage.h"
#include "shop/orders/dialog_accept_buy.h"
#include "tools/harness/harness.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/text/text.h"

namespace {

using SharedInfo::resources;

class GarageOffersTest : public testing::Test, public Tracked {
protected:
    void SetUp() override {
        game.SignIn();
        game.Wait(1);
        // Climbs two parents from the dialog manager's object, so it depends on where the manager
        // hangs in the scene tree.
        scene = DialogManager::instance->object().parent()->parent();
        // One layer above the resource bar, so that the bar does not cover the widgets under test.
        shelf = kit::Screen(*scene, "shelf", layer::ResourceBar + 1);
    }

    const C_ShopSkin runic{.tankId = 2, .skinId = "runic", .price = 450};
    // Declared before the references into its scene, so it is destroyed after them.
    Harness game;
    Ref<Object> scene, shelf;
    int calls = 0;
};

TEST_F(GarageOffersTest, ASkinTileFetchesItsPosterAndSellsOnce) {
    auto& tile = AddWeeklySkinButton(*shelf, "tile", {0, 0, 340, 260});
    // The same tile is filled twice, as happens when a list is refreshed; the second callback must
    // replace the first.
    for (int fill = 0; fill < 2; ++fill) tile.Initial(runic, {this, [this] { ++calls; }});
    game.Until("tile/offer");
    EXPECT_TRUE(tile.tankImage->sprite);
    game.Tap("tile");
    tile.Claim();
    game.Tap("tile");
    // Would be 2 if filling added callbacks, or if a tap still counted after Claim.
    EXPECT_EQ(calls, 1);
}

// A skin that is the player's already is not on sale, so it shows no discount.
TEST_F(GarageOffersTest, AWeeklySkinShowsItsDiscountOnlyWhileItIsForSale) {
    auto& tile = AddWeeklySkinButton(*shelf, "tile", {0, 0, 340, 260});
    C_ShopSkin offer = runic;
    offer.off = 30;
    const std::string badge = Text(msg::TankDiscount, 30);
    tile.Initial(offer, {});
    game.Until("tile/offer");
    EXPECT_TRUE(game.Reads(badge));
    tile.Claim();
    game.Step();
    EXPECT_FALSE(game.Reads(badge));

    // Ownership can also arrive with the offer itself. `off` is still 30 here, so the claimed flag
    // alone has to hide the badge.
    offer.claimed = true;
    tile.Initial(offer, {});
    game.Step();
    EXPECT_FALSE(game.Reads(badge));
}

TEST_F(GarageOffersTest, ASkinCostsItsWholePrice) {
    ShowDialog<DialogBuySkin>("DialogBuySkin", {.OKAction = {this, [this] { ++calls; }}}).Initial(runic);
    // One gem short, 449, buys nothing and leaves the dialog open for the next tap; exactly 450
    // buys, so the expected count is 0 and then 1.
    for (const int gems : {449, 450}) {
        resources.Gem = gems;
        game.Tap("btnBuy");
        EXPECT_EQ(calls, gems - 449);
    }
}

// The first tap comes while the reveal plays and must not close it; the second does. A skin
// without a display leaves the stand empty but still closes and runs its callback, hence three
// calls for three rounds. The single child in the last round shows that earlier models were
// removed.
TEST_F(GarageOffersTest, TheSkinRevealShowsOnlyTheLatestSkinAndAlwaysCloses) {
    SkinDisplayer& reveal = AddSkinDisplayer(*scene);
    for (const std::string skin : {"runic", "unknown", "runic"}) {
        reveal.Show(2, skin, {this, [this] { ++calls; }});
        game.Wait(0.3f);
        EXPECT_EQ(reveal.spawnPosition->children().size(), skin == "runic" ? 1u : 0u);
        game.Tap("btnReveal");
        game.Wait(0.3f);
        EXPECT_TRUE(game.Sees("btnReveal"));
        game.Tap("btnReveal");
        game.UntilGone("btnReveal", 1);
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(GarageOffersTest, AnAvatarIsPaidInMetalOrElseInGems) {
    const struct {
        int metalPrice, metal, gems, asked;
    } cases[] = {{500, 500, 0, 500}, {500, 400, 25, 20}, {0, 0, 20, 20}, {500, 400, 15, 0}};
    for (const auto& each : cases) {
        int bought = 0;
        resources.SetMetal(each.metal);
        resources.Gem = each.gems;
        auto& dialog = ShowDialog<DialogBuyAvatar>("DialogBuyAvatar");
        // The choice is copied at the moment of purchase, because the dialog has closed by the
        // time it is checked.
        dialog.OkAction.Bind(this, [&] { bought = dialog.BuyAvatarId; });
        dialog.allAvatars = {{.Id = 1}, {.Id = 2, .GemRequire = 20, .MetalRequire = each.metalPrice}};
        dialog.myAvatars = {1};
        game.Tap("btnAvatar");
        if (each.asked > 0) {
            EXPECT_EQ(DialogManager::instance->GetLastDialog()->object().Require<DialogAcceptBuy>().value, each.asked);
            game.Tap("btnAccept");
        }
        game.Wait(0.5f);
        EXPECT_EQ(bought, each.asked > 0 ? 2 : 0);
        EXPECT_FALSE(IsDialogOpen());
    }
}

TEST_F(GarageOffersTest, TheInvitationLeadsIntoTheGarage) {
    // The button gets an empty action, so it is DialogTankShop that has to give the tap its
    // effect.
    DialogManager::Register("DialogTankShop", [](Object& root) {
        const auto window = kit::Window(root, {500, 300});
        root.Add<DialogTankShop>().btnEnterTankShop = kit::Button(window.footer, "btnEnter", Tone::Confirm, {});
    });
    ShowDialog("DialogTankShop");
    game.Tap("btnEnter");
    game.Until("Garage");
    EXPECT_TRUE(game.Sees("btnBuyUpgrade"));
}

// The tile is put together by hand, and its references are all set before the first step updates
// it.
TEST_F(GarageOffersTest, ATankTileHidesItsPriceUntilItsLevel) {
    auto& tile = shelf->Add<BuyTankButton>();
    tile.btnIcon = kit::BareButton(*shelf, "icon", {});
    for (Ref<Image>* image : {&tile.frame, &tile.Icon}) *image = kit::Picture(*shelf, {});
    for (Ref<Object>* icon : {&tile.MetalIcon, &tile.GemIcon}) *icon = shelf->AddChild();
    for (Ref<Label>* text : {&tile.txtMetalRes, &tile.txtGemRes, &tile.txtLevelReq}) *text = kit::Title(*shelf, {});
    tile.TankId = 3;
    // One more than the player owns, so the price turns red once it is shown.
    tile.MetalReq = resources.Metal() + 1;
    for (const bool locked : {true, false}) {
        // Adding the bool gives one level above the player's when locked and exactly the player's
        // when not, which is the first level that unlocks.
        tile.LevelReq = SharedInfo::profileData.XPLevel + locked;
        game.Step();
        EXPECT_EQ(tile.Icon->grey, locked);
        EXPECT_EQ(tile.MetalIcon->IsActive(), !locked);
        EXPECT_FALSE(tile.GemIcon->IsActive());
    }
    EXPECT_EQ(tile.txtMetalRes->color, palette::Red);
}

}  // namespace
