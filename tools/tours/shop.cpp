/*
 * Photographs the shop in three walks: browsing and claiming packs, a beginner watching a video
 * offer, and offers brought about by skipping days and rewriting the client's cache. A walk
 * scrolls to a shelf or tile before its picture, and dialogs are closed before the next tile is
 * opened. Picture names are built from tile names, and Shot throws on a repeated one.
 */
#include "tools/harness/shop.h"

#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/scene/scenes.h"
#include "msg/shop.h"
#include "server/players/player.h"
#include "tools/tours/tour.h"
#include "ui/text/text.h"

namespace {

void ShowOffer(Tourist& game, const std::string& tile, const std::string& shot) {
    BrowseTo(game, tile);
    game.Tap("btn" + tile);
    game.Shot(shot);
}

void WalkTheShelves(Tourist& game) {
    game.EditPlayer([](server::Player& player) {
        // Cleared before sign-in, so the session begins with a player who owns no skins.
        for (auto& [id, tank] : player.tanks) tank.skins.clear();
    });
    game.SignIn();
    EnterShop(game);
    game.Shot("shop-top", 0);
    // The elements are std::string because "shop-" + bar would not compile with two character
    // pointers.
    for (const std::string bar : {"OccasionBar", "SkinBar", "BulletBar", "ChestBar", "GemBar", "BoonBar"}) {
        BrowseTo(game, bar);
        game.Shot("shop-" + bar, 0);
    }
    for (const std::string tile : {"Chest2", "BoostPack", "ChancePack", "GemAmmoPack", "FreePack"}) {
        ShowOffer(game, tile, "shop-dialog-" + tile);
        game.Back();
        game.Wait(0.4f);
    }
    // The loop above ended on FreePack, so its tile is still in view and needs no browsing.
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

// What the local server offers on few days, or never.
void SeeRareOffers(Tourist& game) {
    constexpr int kFestivalPacks = 3;
    game.SignIn();
    // Each round quits, moves the clock two days on and signs in again, which fills the cache with
    // that day's packs. The loop ends only once three or more are on offer.
    while (Count(SharedInfo::cache.ShopOccasionPacks.value()) < kFestivalPacks) {
        game.Quit();
        game.SkipTime(std::chrono::days(2));
        game.SignIn();
    }
    game.Tap("btnShop");
    game.Until("ShopScene");
    BrowseTo(game, "BulletBar");
    game.Shot("shop-entrance", 0.25f);
    BrowseTo(game, "OccasionBar");
    game.Shot("shop-festival");

    // Written after sign-in, because a launch that finds this marker goes to ChangeIPScene, as the
    // developer tour shows.
    WriteFile(game.DataFolder() / SharedInfo::settings.DeveloperMarkerFile, "");
    Cache& cache = SharedInfo::cache;
    // A copy, so the arena bundle it starts from keeps its own values; the offer below is a
    // reference, so its edits land in the cache.
    C_ArenaBundle special = cache.ArenaBundles->at(0);
    special.Type = "Special";
    special.Title = Text(msg::SpecialOffers);
    special.Metal = 0;
    cache.SpecialBundles = {special};
    ShopStuffItem& offer = cache.ShopDetails->ChancePack.value();
    offer.type = ShopStuffType::Avatar;
    offer.avatarId = 20;
    offer.price = 80;
    offer.boostTime = 24;
    // Loads the scene afresh, so that it is built from the altered cache.
    Scenes::Load(SceneName::Shop);
    game.Wait(2);
    game.Drag({1334, 200}, {1334, 500}, 1);
    game.Shot("shop-two-bundles");
    ShowOffer(game, "ChancePack", "shop-dialog-avatar");
    game.Tap("btnBuy");
    game.Shot("shop-avatar-bought");
    game.Back();
    game.Tap("btnSampleBundle");
    game.Shot("shop-sample-bundle", 2);
}

const Tour kShop("shop", WalkTheShelves);
const Tour kRare("shop-rare-offers", SeeRareOffers);
const Tour kBeginner("shop-beginner", ShopAsBeginner, Account::Beginner);

}  // namespace
