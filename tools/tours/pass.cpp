/*
 * Pictures the season pass with and without its premium side, a level-up with its road, and the
 * arena carousel, all on beginner accounts. Seasons, stars and trophies are arranged on the server
 * before the game starts. The level-up is the exception: it changes the client's XP once the menu
 * is open.
 */
#include "tools/harness/pass.h"

#include "core/state/shared_info.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "tools/tours/tour.h"

namespace {

void WalkPass(Tourist& game) {
    // The order builds two seasons: the first ends with 150 stars and unclaimed rewards, and the
    // running one has 37. The later pictures of last season depend on the first.
    SkipToNextSeason(game);
    WinPassStars(game, 150);
    SkipToNextSeason(game);
    WinPassStars(game, 37);
    game.SignIn();
    game.Shot("menu-button", 2);
    game.Tap("btnPass");
    game.Wait(1);
    game.Tap("free1/btnReward");
    game.Shot("pass-claiming", 0.4f);
    game.Tap("btnPassDescription");
    game.Shot("description", 2);
    game.Back();
    game.Tap("step3/btnBuy");
    game.Wait(1);
    for (int swipe = 0; swipe < 2; ++swipe) game.Drag({1300, 160}, {400, 160}, 1);
    game.Shot("locked-steps", 2);
    game.Tap("btnPrevPass");
    game.Shot("last-season");
    // The reward has to be scrolled into view before it can be tapped.
    ScrollPassTo(game, "premium10");
    game.Tap("premium10/btnReward");
    game.Shot("pass-avatar", 3);
}

void WalkFreePass(Tourist& game) {
    // Switched off before the season is changed, so the season that is pictured begins without
    // premium.
    game.server().Settings().premiumPass = false;
    SkipToNextSeason(game);
    WinPassStars(game, 150);
    game.SignIn();
    game.Shot("menu-button-caught-up", 2);
    game.Tap("btnPass");
    game.Shot("pass-no-premium", 1);
    ScrollPassTo(game, "free4");
    game.Tap("free4/btnReward");
    game.Shot("pass-tank-cards", 3);
}

void WalkLevels(Tourist& game) {
    game.SignIn();
    game.Wait(2);
    // Raised after the menu has settled, so that the menu sees the XP grow and plays the level-up.
    SharedInfo::resources.XP = 120;
    game.Shot("level-up", 2.1f);
    game.Tap("LevelUp/btnBackground");
    game.Tap("btnXP");
    game.Shot("road");
}

void WalkArenas(Tourist& game) {
    // Both counts are set together, so the best is never below the current one. The game is then
    // launched and the arena dialog awaited, as it opens by itself on the way in.
    game.EditPlayer([](server::Player& player) { player.trophies = player.bestTrophies = 1600; });
    game.Launch();
    game.Until("DialogArena");
    game.Shot("new-arena-locked", 1);
    game.Shot("new-arena", 0.8f);
    game.Shot("reached", 2);
    // Then every page, from the training camp to the last arena, reached or ahead.
    while (game.Sees("btnLeft")) {
        game.Tap("btnLeft");
        game.Wait(0.6f);
    }
    // The picture comes before the check, so the last page is taken too. The loop ends where
    // btnRight is gone; 16 is a limit that keeps it from running on.
    for (int arena = 0; arena < 16; ++arena) {
        game.Shot("carousel-" + std::to_string(arena), 1);
        if (!game.Sees("btnRight")) break;
        game.Tap("btnRight");
    }
}

const Tour pass("pass", WalkPass, Account::Beginner);
const Tour freePass("free-pass", WalkFreePass, Account::Beginner);
const Tour levels("levels", WalkLevels, Account::Beginner);
const Tour arenas("arena-carousel", WalkArenas, Account::Beginner);

}  // namespace
