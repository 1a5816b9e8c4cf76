/*
 * Runs the shop's price rule, tile layout, tiles and half-price chest dialog against small scenes
 * built in a Harness. A test stages the objects it needs, drives them by taps or direct calls,
 * lets frames or seconds pass, and then reads the tile's state or what is on the screen. The
 * passing of time matters, because the tiles refresh and animate on frames and not at the moment
 * of the call. The offer tile tests share StageOfferTile, which puts up one dressed tile together
 * with the card overlay.
 */
#include <gtest/gtest.h>

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "msg/shop.h"
#include "shop/orders/dialog_shop_chests.h"
#include "shop/orders/prices.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "shop/tiles/occasion_tile.h"
#include "shop/tiles/offer_tiles.h"
#include "shop/tiles/price_tiles.h"
#include "shop/tiles/tiles_layout.h"
#include "tools/harness/harness.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/kit.h"
#include "ui/text/text.h"

namespace {

// Gems keep their price of 200 even when the item carries a discount of 25.
TEST(ShopPrices, GemPacksTakeNoDiscount) {
    ShopStuffItem gems{.type = ShopStuffType::Gem, .price = 200, .discount = 25};
    EXPECT_EQ(PriceOf(gems), 200);
}

// Two tiles of 300 fit into the bar's 800, but a third would need 900, so it starts a new row and
// is centred there alone. The bar's height is the sum of its row heights plus 61: 200 + 200 + 61 =
// 461.
TEST(ShopTiles, OccasionPacksWrapIntoCentredRows) {
    Harness game;
    game.Stage([](Object& scene) {
        Object& bar = scene.AddChild().Sized(800, 0);
        std::vector<Object*> tiles;
        for (int i = 0; i < 3; ++i) tiles.push_back(&bar.AddChild().Sized(300, 200));
        ArrangeOccasionPackage(bar, tiles);
        EXPECT_EQ(tiles[0]->anchoredPosition, (Vec2{-150, -235}));
        EXPECT_EQ(tiles[1]->anchoredPosition, (Vec2{150, -235}));
        EXPECT_EQ(tiles[2]->anchoredPosition, (Vec2{0, -435}));
        EXPECT_EQ(bar.Size().y, 461);

        Object& tall = bar.AddChild().Sized(400, 260);
        // 500 and 400 together exceed 800, so the tall tile wraps. Its row lies 100 below -235, by
        // the height of the tile above it, and the bar becomes 100 + 260 + 61 = 421. The bar also
        // shrinks from its earlier 461, so its height is set anew each time.
        ArrangeOccasionPackage(bar, {&bar.AddChild().Sized(500, 100), &tall});
        EXPECT_EQ(tall.anchoredPosition, (Vec2{0, -335}));
        EXPECT_EQ(bar.Size().y, 421) << "the bar holds a last row taller than the one above it";
    });
}

TEST(ShopTiles, AnAmmoTileSellsOnlyWhatIsAffordableAndInStock) {
    Harness game;
    Ref<ShopAmmoButton> tile;
    std::vector<int> sold;
    game.Stage([&](Object& scene) {
        Object& screen = kit::Screen(scene, "screen");
        tile = screen.Add<ShopAmmoButton>();
        tile->btn1 = kit::Button(screen, "btnAmmo", Tone::Confirm, "");
        // The fields the tile uses are filled by hand. Some share one object, which is enough here
        // because the test reads neither the price nor the count caption.
        tile->txtPrice = tile->txtCount = kit::CaptionOf(*tile->btn1);
        tile->Icon = tile->IconAnimated = tile->Border = kit::Picture(screen, {});
        tile->Tick = screen.AddChild();
        tile->OilIcon = screen.AddChild();
        tile->AmmoId = 2;
        tile->Price = 100;
        tile->Click.Bind(tile.get(), [&sold](int id) { sold.push_back(id); });
    });
    // One gem short of the price of 100, then exactly enough. The single sale recorded below shows
    // that the first tap sold nothing and that an exact balance is accepted.
    for (const int gems : {99, 100}) {
        SharedInfo::resources.Gem = gems;
        game.Tap("btnAmmo");
    }
    EXPECT_EQ(sold, std::vector{2});
    // A count of -1 marks the tile as no longer on sale. The look follows on the next frame, so a
    // step is needed before checking.
    tile->Count = -1;
    game.Step();
    EXPECT_TRUE(tile->Tick->IsActive() && tile->Icon->grey && !tile->btn1->interactable);
}

// An offer tile on an empty screen, beside the card overlay that a bought offer shows.
template <class Tile>
Ref<Tile> StageOfferTile(Harness& game) {
    Ref<Tile> tile;
    game.Stage([&tile](Object& scene) {
        // The tile is dressed before a test calls Init on it, and the overlay is set up in the
        // same scene because completing an offer shows its card there.
        tile = kit::Screen(scene, "screen").AddChild("Offer").Add<Tile>();
        DressOfferTile(*tile, Tone::Gold);
        AddCardDisplayer(scene).Init();
    });
    return tile;
}

TEST(ShopTiles, AnOfferTileComesBackFromEitherWayOfLeaving) {
    Harness game;
    const Ref<ShopStuffButton> tile = StageOfferTile<ShopStuffButton>(game);
    // The order is part of the test: each hiding move is followed by a showing one, so a tile
    // hidden at once or by animation has to return to its full width. Half a second lets the
    // animations end, and the exact comparison requires them to stop right at 0 or 1.
    const std::pair<void (OfferTile::*)(), float> kMoves[] = {{&OfferTile::Hide, 0},
                                                              {&OfferTile::NormalShow, 1},
                                                              {&OfferTile::CloseAnimation, 0},
                                                              {&OfferTile::OpenAnimation, 1}};
    for (const auto& [move, width] : kMoves) {
        (*tile.*move)();
        game.Wait(0.5f);
        EXPECT_EQ(tile->button->object().scale.x, width);
    }
}

// What has been claimed is on sale no more, so its discount goes with it.
TEST(ShopTiles, AnOfferShowsItsDiscountOnlyWhileItIsForSale) {
    Harness game;
    const Ref<ShopStuffButton> tile = StageOfferTile<ShopStuffButton>(game);
    ShopStuffItem offer{
        .type = ShopStuffType::Metal, .value = 500, .price = 40, .priceUnit = ResourceType::Gem, .discount = 30};
    for (const bool used : {false, true}) {
        offer.used = used;
        tile->Init(offer, {}, 0);
        game.Step();
        EXPECT_EQ(game.Reads(tile->txtDiscount->text), !used) << used;
    }
    // Completing an offer that was still for sale has to remove the discount by itself, without
    // another Init.
    offer.used = false;
    tile->Init(offer, {}, 0);
    tile->Complete();
    game.Step();
    EXPECT_FALSE(game.Reads(tile->txtDiscount->text));
}

TEST(ShopTiles, AChainCountsItsOffersDownToClaimed) {
    Harness game;
    const Ref<ShopStuffPack> tile = StageOfferTile<ShopStuffPack>(game);
    std::vector<ShopStuffItem> chain;
    for (const char* name : {"Common", "Rare", "Scarce"}) {
        // The three offers differ in serverPackName alone, so the name is what tells them apart.
        chain.push_back({.serverPackGroupName = "MetalResource",
                         .serverPackName = name,
                         .type = ShopStuffType::Ammo,
                         .value = 5,
                         .price = 100,
                         .priceUnit = ResourceType::Metal,
                         .ammoId = 2});
    }
    // With the first offer already used, the tile starts at index 1 and has 2 of 3 left.
    chain[0].used = true;
    tile->Init(chain, {}, 0);
    EXPECT_EQ(tile->defaultIndex, 1);
    EXPECT_EQ(tile->txtCardRems->text, Text(msg::OffersLeft, "2/3"));

    // The offer passed in still has used unset; the tile marks its own data. Claimed must wait for
    // the last offer, so it is false at 1/3 and true after the next completion.
    tile->Complete(chain[1]);
    game.Wait(1);
    EXPECT_EQ(tile->defaultIndex, 2);
    EXPECT_EQ(tile->txtCardRems->text, Text(msg::OffersLeft, "1/3"));
    EXPECT_FALSE(tile->animator->GetBool("Claimed"));

    tile->Complete(chain[2]);
    game.Wait(1);
    EXPECT_TRUE(tile->animator->GetBool("Claimed"));
    EXPECT_TRUE(std::ranges::all_of(tile->data, &ShopStuffItem::used));
}

TEST(ShopDialogs, AHalfPriceChestRoundsDown) {
    Harness game;
    game.Stage();
    // Half of 75 is 37 when rounded down, exactly what the player has. Rounded up to 38 the chest
    // would be out of reach and no order would be made.
    SharedInfo::resources.Gem = 37;
    int orders = 0;
    ShowDialog<DialogBuyHalfPriceChest>("DialogBuyHalfPriceChest",
                                        {.OKAction = DialogAction::Unowned([&] { ++orders; })})
        .ChestData = {.GemRequire = 75, .chestType = ChestType::WarPack};
    game.Tap("btnBuy");
    game.Tap("btnAccept");
    game.Wait(0.5f);
    EXPECT_EQ(orders, 1);
    EXPECT_FALSE(IsDialogOpen());
}

}  // namespace
