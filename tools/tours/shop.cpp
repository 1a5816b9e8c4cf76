#include "tools/harness/shop.h"

#include "server/players/player.h"
#include "tools/tours/tour.h"

namespace {

void ShowOffer(Tourist& game, const std::string& tile, const std::string& shot) {
    BrowseTo(game, tile);
    game.Tap("btn" + tile);
    game.Shot(shot);
}

void WalkTheShelves(Tourist& game) {
    game.EditPlayer([](server::Player& player) {
        for (auto& [id, tank] : player.tanks) tank.skins.clear();
    });
    game.SignIn();
    EnterShop(game);
    game.Shot("shop-top", 0);
    for (const std::string bar : {"OccasionBar", "SkinBar", "BulletBar", "ChestBar", "GemBar", "BoonBar"}) {
        BrowseTo(game, bar);
        game.Shot("shop-" + bar, 0);
    }
    for (const std::string tile : {"Chest2", "BoostPack", "ChancePack", "GemAmmoPack", "FreePack"}) {
        ShowOffer(game, tile, "shop-dialog-" + tile);
        game.Back();
        game.Wait(0.4f);
    }
    game.Tap("btnFreePack");
    game.Tap("btnBuy");
    TapThroughReveal(game);
    game.Tap("btnGemAmmoPack");
    game.Tap("btnSkip");
    game.Shot("shop-chain-skipped", 1.2f);
    game.Back();
    game.Shot("shop-claimed");
    ShowOffer(game, "VideoPack", "shop-dialog-VideoPack");
    game.Tap("btnInfo");
    game.Shot("shop-video-prizes");
}

void ShopAsBeginner(Tourist& game) {
    game.SignIn();
    EnterShop(game);
    BrowseTo(game, "VideoPack");
    game.Tap("btnVideoPack");
    game.Tap("btnWatch");
    game.UntilGone("DialogVideoAmmo", 60);
    TapThroughReveal(game);
    BrowseTo(game, "BulletBar");
    game.Shot("shop-locked-offers");
}

const Tour kShop("shop", WalkTheShelves);
const Tour kBeginner("shop-beginner", ShopAsBeginner, Account::Beginner);

}  // namespace
