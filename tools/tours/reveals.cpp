/*
 * Stages the shop's reveals directly in one scene, with prizes written here, so nothing has to be
 * bought. The displayers are built together and then shown in turn: chest, cards, bundle. Each
 * step takes its picture first and taps afterwards, since the tap moves the reveal on.
 */
#include "shop/reveals/bundle_displayer.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "shop/reveals/reveal_layout.h"
#include "tools/tours/tour.h"

namespace {

constexpr Vec2 kAnywhere{680, 384};

// Shown on its own and again inside the bundle, so a change here alters both reveals.
const C_ChestDetail kChest{.ChestId = 2,
                           .Metal = 640,
                           .Gem = 12,
                           .ChestAmmo = {{12, 14}, {27, 6}, {33, 2}},
                           .ChestNewAmmo = {{65}},
                           .ChestTankCards = {{3, 2}}};

void OpenChest(Tourist& game, ShopChestDisplayer& chests) {
    chests.Show(static_cast<int>(ChestType::RoyalPack), kChest, true);
    game.Shot("chest-closed", 0.8f);
    game.Tap(kAnywhere);
    game.Shot("chest-bursting", 0.1f);
    // The count comes from the prizes, so the number of taps follows kChest. Counting from 1 names
    // the first picture chest-item-1.
    for (std::size_t item = 1; item <= RevealItems(kChest).size(); ++item) {
        game.Shot("chest-item-" + std::to_string(item), 1.5f);
        game.Tap(kAnywhere);
    }
    game.Shot("chest-totals", 1);
    game.Tap(kAnywhere);
}

void ShowCards(Tourist& game, CardDisplayer& cards) {
    const std::pair<const char*, ShopStuffType> kKinds[] = {{"card-gems", ShopStuffType::Gem},
                                                            {"card-ammo", ShopStuffType::Ammo},
                                                            {"card-tank", ShopStuffType::Tank},
                                                            {"card-avatar", ShopStuffType::Avatar}};
    for (const auto& [name, kind] : kKinds) {
        // The next kind is shown over the last without a tap between; only the final card is
        // tapped away.
        cards.Show(3, 25, kind);
        game.Shot(name, 2.2f);
    }
    game.Tap(kAnywhere);
}

void UnpackBundle(Tourist& game, ShopBundleDisplayer& bundles) {
    bundles.Show({.BundleId = "Arena4", .Metal = 5000, .chestDetail = kChest, .TankId = 3, .tankLevel = 2});
    game.Shot("bundle-metal", 2);
    game.Tap(kAnywhere);
    game.Shot("bundle-covered-tank", 1.6f);
    game.Tap(kAnywhere);
    game.Shot("bundle-tank", 1);
    game.Tap(kAnywhere);
    game.Shot("bundle-chest", 1.2f);
}

void Walk(Tourist& game) {
    // Filled inside the Stage callback and dereferenced after it. The chests must be added before
    // the bundles, which take them by reference.
    Ref<ShopChestDisplayer> chests;
    Ref<CardDisplayer> cards;
    Ref<ShopBundleDisplayer> bundles;
    game.SignIn();
    game.Stage([&](Object& scene) {
        chests = AddChestDisplayer(scene);
        cards = AddCardDisplayer(scene);
        bundles = AddBundleDisplayer(scene, *chests);
    });
    OpenChest(game, *chests);
    ShowCards(game, *cards);
    UnpackBundle(game, *bundles);
}

const Tour tour("reveals", Walk);

}  // namespace
