/*
 * Walks through the shop as a signed-in player, with a game server in the same Harness. Many tests
 * find a tile, buy from it on a line whose answers are held back, and compare the game's wallet
 * with the server's record, so an order charged twice for being repeated would show. Others write
 * straight into the cached page and have the shop laid out again, to reach gaps, endings and odd
 * numbers. Renewals are brought about by skipping time between two visits.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_tiles.h"
#include "msg/common.h"
#include "msg/shop.h"
#include "server/players/player.h"
#include "shop/page/shop.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "tests/support/wallet.h"
#include "tools/harness/harness.h"
#include "tools/harness/shop.h"
#include "tutorial/tutorial_character.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

namespace {

using namespace std::chrono_literals;

class ShopJourney : public testing::Test {
protected:
    void SetUp() override {
        game.SignIn();
        EnterShop(game);
    }

    // Runs after each test of the fixture, so none may leave game and server with different
    // amounts.
    void TearDown() override { ExpectTheServersWallet(game, 0); }

    // A view of the live page, which purchases and new visits change; what is to be compared later
    // has to be copied first.
    static const C_ShopDetail& Page() { return SharedInfo::cache.ShopDetails.value(); }

    void Open(const std::string& tile) {
        BrowseTo(game, tile);
        game.Tap("btn" + tile);
        game.Wait(0.5f);
    }

    // The game repeats its request all the while, and then gets every answer at once.
    void TapOnSlowLine(const std::string& control, float seconds = 3.5f) {
        game.wire().holdAnswers = true;
        game.Tap(control);
        game.Wait(seconds);
        game.wire().holdAnswers = false;
        game.Wait(1.2f);
    }

    // The offer is taken by value because buying changes the page it came from: FreeOffer turns to
    // used, for one.
    void Buy(const std::string& tile, const ShopStuffItem offer) {
        Open(tile);
        // A chest for gems asks twice, so its order goes out with btnAccept and only that tap is
        // put on the slow line.
        const bool asksAgain = offer.type == ShopStuffType::Chest && offer.priceUnit == ResourceType::Gem;
        if (asksAgain) game.Tap("btnBuy");
        TapOnSlowLine(asksAgain ? "btnAccept" : "btnBuy");
        if (offer.type == ShopStuffType::Chest || tile.ends_with("AmmoPack")) TapThroughReveal(game);
        // A free card leaves its dialog standing, marked as claimed, so it must be put away before
        // the check that none is open.
        if (tile == "FreePack" && offer.type == ShopStuffType::Ammo) CloseAdmiredOffer();
        EXPECT_FALSE(IsDialogOpen());
        ExpectTheServersWallet(game, 0);
    }

    void CloseAdmiredOffer() {
        EXPECT_THAT(Sight::Texts("btnBuy"), testing::ElementsAre(Text(msg::Claimed)));
        game.Back();
        game.Wait(0.5f);
    }

    // Time is skipped in the main menu and the shop entered anew, so the page seen afterwards
    // belongs to the later time.
    void ComeBackAfter(Duration time) {
        game.Tap("btnBack");
        game.Until("mainMenuScene");
        game.SkipTime(time);
        game.Wait(2);
        EnterShop(game);
    }

    void Redeem(const std::string& code) {
        game.Tap("fieldBoon");
        game.Type(code + "\n");
        TapOnSlowLine("btnBoon");
    }

    Harness game;
};

// Two days bring both kinds of chance pack and both boosts.
TEST_F(ShopJourney, DailyOffersAreChargedOnceAndRenew) {
    for (int day = 0; day < 2; ++day) {
        ASSERT_FALSE(Page().FreeOffer->used);
        Buy("FreePack", *Page().FreeOffer);
        Buy("ChancePack", *Page().ChancePack);
        const int gems = game.Player().gems;
        Buy("BoostPack", *Page().BoostPack);
        EXPECT_EQ(game.Player().gems, gems - Page().BoostPack->price);

        // A minute later the same offers are still used up: the tile gives a message and no
        // dialog.
        ComeBackAfter(1min);
        for (const char* tile : {"FreePack", "ChancePack", "BoostPack"}) {
            Open(tile);
            EXPECT_FALSE(IsDialogOpen()) << tile;
            EXPECT_TRUE(game.Reads(Text(msg::AlreadyReceived)));
        }
        ComeBackAfter(24h);
    }
    // Two days of three offers are 6 purchases; more than 12 orders show that they went out more
    // than twice on average, and yet were charged once.
    EXPECT_GT(game.wire().CountSent("OrderShopOffer"), 12);
    EXPECT_GT(game.Player().battleBoostEnd, server::Time{});
    EXPECT_GT(game.Player().productionBoostEnd, server::Time{});
}

TEST_F(ShopJourney, EveryFreeOfferOfTheWeekIsGranted) {
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(Page().FreeOffer->serverPackName);
        const server::Player before = game.Player();
        Buy("FreePack", *Page().FreeOffer);
        const server::Player after = game.Player();
        // The week's offers differ in kind, so a gain in any of the three counts.
        EXPECT_TRUE(after.gems > before.gems || after.metal > before.metal || after.ammo != before.ammo);
        EXPECT_TRUE(Page().FreeOffer->used);
        ComeBackAfter(24h);
    }
}

TEST_F(ShopJourney, OffersMakeTheirEntranceOnlyWhenTheyAreNew) {
    // Tells whether the boost tile was still hidden 0.6 seconds into the visit. Two seconds later
    // it must have its full size, and the NewOffers sign must show exactly when the tile came in
    // late.
    const auto entersLate = [this](Duration absence) {
        game.Tap("btnBack");
        game.Until("mainMenuScene");
        game.SkipTime(absence);
        game.Tap("btnShop");
        game.Until("ShopScene");
        game.Wait(0.6f);
        const Ref<Object> tile = OpenShop().boostPack->button->object();
        const bool hidden = tile->scale.x == 0;
        game.Wait(2);
        EXPECT_EQ(tile->scale.x, 1);
        EXPECT_EQ(OpenShop().BulletBar->Find("NewOffers")->scale.x > 0, hidden);
        return hidden;
    };
    EXPECT_FALSE(entersLate(1min));
    EXPECT_TRUE(entersLate(24h));
}

TEST_F(ShopJourney, TheSalesmanGoesRoundHisSixLinesOnceAVisit) {
    // It must not start the salesman's round again or double it.
    client().GetShop();  // a second answer
    game.Wait(1);
    std::vector<std::string> lines;
    // Seven looks 45 seconds apart: six different lines, then the first once more.
    for (int line = 0; line < 7; ++line) {
        game.Wait(45);
        lines.push_back(OpenShop().forooshandehCharacter->dialogText->text);
    }
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), 6u);
    EXPECT_EQ(lines.front(), lines.back());
}

TEST_F(ShopJourney, AChainSkipsOneOfferAndSellsTheRest) {
    const std::vector<ShopStuffItem> chain = Page().MetalResource;
    const server::Player before = game.Player();
    Open("MetalAmmoPack");
    EXPECT_TRUE(game.Reads(std::to_string(chain[0].value) + "X"));
    TapOnSlowLine("btnSkip");
    // A second skip answer must not pass over another offer: chain[1] is still the next to be
    // bought.
    game.wire().Push("skipShopOfferComplete", Json::Object());
    game.Wait(1);
    game.Back();
    game.Wait(0.5f);
    ASSERT_TRUE(game.Sees("btnMetalAmmoPack")) << "the back key closes the dialog, not the shop as well";

    Buy("MetalAmmoPack", chain[1]);
    Buy("MetalAmmoPack", chain[2]);
    EXPECT_EQ(game.Player().metal, before.metal - chain[1].price - chain[2].price);
    for (int i = 0; i < 3; ++i) {
        const int id = chain[i].ammoId;
        EXPECT_EQ(game.Player().ammo.at(id).cards - before.ammo.at(id).cards, i == 0 ? 0 : chain[i].value);
    }

    game.Quit();
    game.SignIn();
    EnterShop(game);
    Open("MetalAmmoPack");
    // The chain is spent on the server too, so a new start does not offer it again.
    EXPECT_FALSE(IsDialogOpen());
}

TEST_F(ShopJourney, VideoPacksRunOutAndComeBack) {
    // The number of packs left after each watch, from two at the start.
    for (const std::size_t left : {1, 0}) {
        Open("VideoPack");
        TapOnSlowLine("btnWatch", 20);
        TapThroughReveal(game);
        EXPECT_EQ(Page().VideoPack.size(), left);
        ExpectTheServersWallet(game, 0);
    }
    EXPECT_GT(game.wire().CountSent("OrderVideoPack"), 4);
    ComeBackAfter(3h);
    EXPECT_EQ(Page().VideoPack.size(), 1u);
}

TEST_F(ShopJourney, MetalPacksAndChestsCostTheirPrice) {
    const server::Player before = game.Player();
    Open("MetalPack2");
    TapOnSlowLine("btnAccept");
    EXPECT_EQ(game.Player().metal, before.metal + Page().metalPack2->Count);

    Open("Chest1");
    game.Tap("btnBuy");
    TapOnSlowLine("btnAccept");
    TapThroughReveal(game);
    EXPECT_EQ(game.Player().gems, before.gems - Page().metalPack2->Price - Page().chest1->GemRequire);
    EXPECT_NE(game.Player().ammo, before.ammo);
}

TEST_F(ShopJourney, TheAmmoWorkshopSellsTheSameChests) {
    const int gems = game.Player().gems;
    Scenes::Load(SceneName::AmmoShop);
    game.Tap("chest2");
    game.Tap("btnBuy");
    TapOnSlowLine("btnAccept");
    EXPECT_EQ(game.Player().gems, gems - Page().chest2->GemRequire);
}

TEST_F(ShopJourney, NothingIsPaidForARefusedOrUnsentOrder) {
    const int gems = game.Player().gems;
    // The game still believes in the old amount, so it sends the order and the refusal has to come
    // from the server.
    game.EditPlayer([](server::Player& player) { player.gems = 0; });
    Open("Chest1");
    game.Tap("btnBuy");
    TapOnSlowLine("btnAccept");
    game.EditPlayer([gems](server::Player& player) { player.gems = gems; });

    Open("MetalPack1");
    // The place is kept because the tap comes after the server is gone, when the button may no
    // longer be reachable by name.
    const Vec2 accept = game.Reach("btnAccept");
    game.StopServer();
    game.Step();
    game.Tap(accept);
    game.StartServer();
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems);
}

// A tile whose number names no pack or chest of the page: the pack is the server's to price, the chest opens nothing.
TEST_F(ShopJourney, ATileOfNoKnownNumberTakesNothing) {
    const int gems = game.Player().gems;
    OpenShop().metalPacks[0]->Id = 4;
    Open("MetalPack1");
    TapOnSlowLine("btnAccept");
    // The order did go out, so the unchanged gems are not for want of asking.
    EXPECT_EQ(game.wire().CountSent("OrderStuff"), 1);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), gems);

    OpenShop().chestButtons[0]->Id = 0;
    Open("Chest1");
    EXPECT_FALSE(IsDialogOpen());
}

// One bundle: its shelf, its tile on the shelf, and the occasion packs below. Its clock counts to its end.
TEST_F(ShopJourney, ABundleTakesAShelfAboveTheOccasionPacks) {
    Cache& cache = SharedInfo::cache;
    ASSERT_FALSE(cache.ArenaBundles->empty());
    // One arena bundle and no special ones leave a single tile to measure; its end is set 4
    // seconds away before the scene is built again from the cache.
    cache.ArenaBundles->resize(1);
    cache.ArenaBundles->front().RemainingTime = Time::Wall() + 4s;
    cache.SpecialBundles->clear();
    Scenes::Load(SceneName::Shop);
    game.Wait(2);

    const Shop& shop = OpenShop();
    EXPECT_FLOAT_EQ(shop.BundleBar->sizeDelta.y, 463);
    const std::vector<ShopBundleButton*> tiles = shop.BundleBar->GetAllInChildren<ShopBundleButton>();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->object().anchoredPosition, (Vec2{0, -230}));
    const std::vector<Clock*> clocks = shop.scrollPanel->GetAllInChildren<Clock>();
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_FLOAT_EQ(clocks[0]->object().anchoredPosition.y, Shop::kFirstBarY - 463 - 37);

    for (int frame = 0; tiles[0]->btn->interactable; ++frame) {
        // About 2 of the 4 seconds are left, and 120 frames of 0.025 make 3, so a tile that stays
        // open fails here instead of looping on.
        ASSERT_LT(frame, 120);
        EXPECT_FALSE(tiles[0]->txtTimer->text.empty()) << "not even in its last second";
        game.Wait(0.025f);
    }
}

// Shelves whose offers end during the visit go, and those below move up; no countdown is ever blank.
TEST_F(ShopJourney, EndedOffersPutTheirShelvesAway) {
    std::vector<C_OccasionPack>& packs = *SharedInfo::cache.ShopOccasionPacks;
    ASSERT_EQ(packs.size(), 1u);
    // Two packs with different numbers, and four ends in a row: 9 seconds for the first pack, 11
    // for the skins, 13 for the page, and an hour for the second pack, which outlives the test.
    packs.push_back(packs.front());
    packs.back().Id += 1;
    packs.front().EndDate = Time::Wall() + 9s;
    packs.back().EndDate = Time::Wall() + 1h;
    C_ShopDetail& page = *SharedInfo::cache.ShopDetails;
    page.skinList = {{1, "melon", 120, false, 0}};
    page.skinsAvailableTime = Time::Wall() + 11s;
    page.ExpireTime = Time::Wall() + 13s;
    // The tap on the counter brings the edited page onto the shelves; the wait leaves about 4
    // seconds to the first end.
    game.Tap("btnGemShop");
    game.Wait(5);

    const Shop& shop = OpenShop();
    const std::vector<Clock*> clocks = shop.scrollPanel->GetAllInChildren<Clock>();
    ASSERT_EQ(clocks.size(), 2u);
    ASSERT_TRUE(shop.SkinBar->IsActive());
    // Measured while all still stand: two shelves will go, each with one spacing.
    const float shelvesGone = clocks[0]->object().Size().y + shop.SkinBar->Size().y + 2 * Shop::kBarSpacing;
    const float dailyOffersAt = shop.BulletBar->anchoredPosition.y;
    const Object& pageTimer = *shop.RemainigDOT->object().parent()->parent();
    // 400 frames of 0.025 are 10 seconds, from about 5 to 15, and so run past the end at 13.
    for (int frame = 0; frame < 400; ++frame) {
        for (const Clock* clock : clocks) {
            EXPECT_TRUE(!clock->object().IsActive() || !clock->txtTimer->text.empty()) << frame;
        }
        EXPECT_TRUE(!pageTimer.IsActive() || !shop.RemainigDOT->text.empty()) << frame;
        game.Wait(0.025f);
    }
    EXPECT_FALSE(clocks[0]->object().IsActive());
    EXPECT_TRUE(clocks[1]->object().IsActive());
    EXPECT_FALSE(shop.SkinBar->IsActive());
    EXPECT_FALSE(pageTimer.IsActive());
    EXPECT_FLOAT_EQ(shop.BulletBar->anchoredPosition.y, dailyOffersAt + shelvesGone);
    EXPECT_FLOAT_EQ(clocks[1]->object().anchoredPosition.y, clocks[0]->object().anchoredPosition.y);
}

TEST_F(ShopJourney, ANewSkinStaysInTheShopAndAWeeklyOneGoesToTheGarage) {
    const auto buy = [this](const std::string& tile) {
        BrowseTo(game, tile);
        const C_ShopSkin offer = Sight::FindVisible(tile).at(0)->Require<SkinTile>().data;
        const int gems = game.Player().gems;
        game.Tap(tile);
        game.Tap("btnBuy");
        TapThroughReveal(game);
        EXPECT_EQ(game.Player().gems, gems - offer.price);
        EXPECT_EQ(game.Player().Tank().selectedSkin, offer.skinId);
        EXPECT_EQ(SharedInfo::profileData.SelectedTankLevel, game.Player().Tank().level);
    };
    game.EditPlayer([](server::Player& player) {
        // With no skin owned, whichever one the shop offers can be bought.
        for (auto& [id, tank] : player.tanks) tank.skins.clear();
    });
    ComeBackAfter(24h);
    // The tile's name carries the number of new skins, as in newSkinSize3_1 when there are three.
    buy("newSkinSize" + std::to_string(Page().newSkinList->size()) + "_1");
    const std::string lastWeeks = Page().skinList.front().skinId;
    ComeBackAfter(7 * 24h);
    EXPECT_NE(Page().skinList.front().skinId, lastWeeks);
    buy("weeklySkin3");
    game.Until("Garage");
}

TEST_F(ShopJourney, AnOccasionPackIsGivenOnceARound) {
    const int gems = game.Player().gems;
    for (int week = 0; week < 2; ++week) {
        ASSERT_EQ(SharedInfo::cache.ShopOccasionPacks->size(), 1u);
        BrowseTo(game, "OccasionPack");
        // The tile may be gone once its pack is taken, so the second tap aims at the place where
        // it was.
        const Vec2 tile = game.Reach("btnOccasionPack");
        TapOnSlowLine("btnOccasionPack");
        TapThroughReveal(game);
        game.Tap(tile);
        ExpectTheServersWallet(game, 0);
        ComeBackAfter(7 * 24h);
    }
    // One order a week: neither the held answer nor the second tap sent another.
    EXPECT_EQ(game.wire().CountSent("OrderOccasionPack"), 2);
    EXPECT_EQ(game.Player().gems, gems + 20);
}

TEST_F(ShopJourney, AGiftCodeWorksOnce) {
    const int gems = game.Player().gems;
    BrowseTo(game, "BoonBar");
    Redeem(" welcome ");
    EXPECT_FALSE(game.Reads(Text(msg::GiftCodeUsed)));
    game.Wait(4);
    // Spaces and case do not count, so this is the code already redeemed above.
    Redeem("WELCOME");
    EXPECT_TRUE(game.Reads(Text(msg::GiftCodeUsed)));
    Redeem("nonsense");
    EXPECT_TRUE(game.Reads(Text(msg::UnknownGiftCode)));
    Redeem("crater");
    TapThroughReveal(game);
    EXPECT_EQ(game.Player().gems, gems + 30);
}

// The reveal only shows what the chest held: the metal is on the counter once it is over, not with the next player
// record.
TEST_F(ShopJourney, AGiftCodesChestBringsItsMetalToTheCounterAtOnce) {
    const int metal = game.Player().metal;
    BrowseTo(game, "BoonBar");
    Redeem("crater");
    TapThroughReveal(game);
    // Needed first: had the chest held no metal, the next check could hold without proving
    // anything.
    ASSERT_GT(game.Player().metal, metal);
    EXPECT_EQ(SharedInfo::resources.Metal(), game.Player().metal);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), game.Player().gems);
}

TEST_F(ShopJourney, TheCountersLeadToTheirShelves) {
    for (const auto& [counter, tile] : {std::pair{"btnGemShop", "btnGemPack2"}, {"btnMetalShop", "btnMetalPack2"}}) {
        game.Tap(counter);
        game.Wait(5);
        // The page is 768 high, so 384 is its middle; a tile within 270 of it is in view.
        EXPECT_LT(std::abs(game.Reach(tile).y - 384), 270) << tile;
    }
}

TEST_F(ShopJourney, APageWithGapsFillsTheRest) {
    C_ShopDetail& page = *SharedInfo::cache.ShopDetails;
    // Three kinds of gap: a gem chain one offer short, an empty metal chain, and a free chest of
    // number 99.
    page.GemResource.pop_back();
    page.MetalResource.clear();
    page.FreeOffer->type = ShopStuffType::Chest;
    page.FreeOffer->chestId = 99;
    game.Tap("btnGemShop");
    game.Wait(5);
    for (const char* tile : {"GemAmmoPack", "MetalAmmoPack", "FreePack"}) {
        Open(tile);
        EXPECT_FALSE(IsDialogOpen()) << tile;
    }
    Open("BoostPack");
    EXPECT_TRUE(IsDialogOpen());
}

// The week's discounted skin has a tile of its own; two others share the rest. New skins take the row of their number.
TEST_F(ShopJourney, SkinOffersTakeTheirPlaces) {
    const std::array<C_ShopSkin, 6> skins{{{1, "melon", 120, false, 0},
                                           {2, "runic", 450, false, 20},
                                           {3, "turquoise", 140, false, 0},
                                           {4, "glacier", 240, false, 0},
                                           {5, "candy", 150, false, 30},
                                           {6, "mustang", 300, false, 0}}};
    // The third name is the discounted tile's. In the first case the weekly glacier finds no
    // place; in the second, candy at 30 is shown rather than runic at 20, and the two plain tiles
    // stay empty.
    const struct {
        std::vector<C_ShopSkin> weekly, fresh;
        std::array<std::string, 3> weeklyShown;
    } cases[] = {
        {{skins[0], skins[1], skins[2], skins[3]},
         {skins[0], skins[2], skins[3], skins[5]},
         {"melon", "turquoise", "runic"}},
        {{skins[1], skins[4]}, {skins[5]}, {"", "", "candy"}},
        {{skins[0]}, {skins[2], skins[3]}, {"melon", "", ""}},
    };
    for (const auto& each : cases) {
        C_ShopDetail& page = *SharedInfo::cache.ShopDetails;
        page.skinList = each.weekly;
        page.newSkinList = each.fresh;
        page.skinsAvailableTime = page.newSkinAvailableTime = Time::Wall() + 1h;
        game.Tap("btnGemShop");
        game.Wait(5);

        const Shop& shop = OpenShop();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shop.weeklySkins[i]->data.skinId, each.weeklyShown[i]) << i;
        // Rows are ordered by size, and more than three new skins use the row of three: 4 gives
        // index 2, 1 gives index 0. With no new skin the unsigned index would wrap round, so each
        // case has at least one.
        const std::size_t row = std::min<std::size_t>(each.fresh.size(), 3) - 1;
        for (std::size_t size = 0; size < shop.newSkins.size(); ++size) {
            for (std::size_t i = 0; i < shop.newSkins[size].size(); ++i) {
                const NewSkinButton& tile = *shop.newSkins[size][i];
                EXPECT_EQ(tile.object().IsActive(), size == row) << size << i;
                if (size == row) {
                    EXPECT_EQ(tile.data.skinId, each.fresh[i].skinId) << i;
                }
            }
        }
    }
}

// Not a ShopJourney: the sample adds 1001 gems in the game alone, which the wallet check in that
// fixture's TearDown would not accept.
TEST(ShopForDevelopers, TheSampleBundleNeedsTheSwitchAndGivesThePageBack) {
    Harness game;
    game.SignIn();
    EnterShop(game);
    EXPECT_FALSE(game.Sees("btnSampleBundle"));

    // The marker file is the switch; the tap on the counter then lays the page out with the
    // sample's tile.
    WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
    game.Tap("btnGemShop");
    game.Tap("btnSampleBundle");
    TapThroughReveal(game);
    EXPECT_EQ(SharedInfo::resources.Gem.Get(), game.Player().gems + 1001);
    game.Tap("btnBack");
    game.Until("mainMenuScene");
}

}  // namespace
