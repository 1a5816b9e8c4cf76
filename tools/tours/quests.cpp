/*
 * Photographs the daily quests and the achievements by staging wins and coins, then tapping
 * through the claims. A Tour enters the gallery as it is constructed, so defining the constants is
 * enough. The first walk is one continuous session, where later taps rely on the wins, gifts and
 * open tabs that earlier steps leave behind.
 */
#include "tools/harness/quests.h"

#include "server/players/player.h"
#include "tools/tours/tour.h"

namespace {

const Tour quests("quests", [](Tourist& game) {
    game.SignIn();
    game.EditPlayer([](server::Player& player) { player.coins = 60; });
    CountWins(game, 1);
    game.Wait(2);
    game.Tap("btnQuests");
    game.Shot("daily", 1);
    game.Back();

    CountWins(game, 9);
    game.Wait(1);
    game.Tap("btnQuests");
    game.Tap("dQuest1/btnCollect");
    game.Shot("quest-claiming", 0.9f);
    game.Tap("btnDailyGift1");
    game.Shot("ammo-gift", 3);
    game.Tap(Vec2{680, 200});
    game.Tap("tabAchivements");
    game.Shot("achievements", 1.5f);
    game.Drag({680, 100}, {680, 600}, 0.1f);
    game.Shot("achievements-below", 2);
    game.Tap("tabDailyQuests");
    game.Tap("dQuest2/btnCollect");
    game.Shot("chest-ready", 3);
    game.Tap("btnOpenChest");
    game.Shot("coin-chest", 2);
});

const Tour finishedAchievement(
    "finished-achievement",
    [](Tourist& game) {
        game.EditPlayer([](server::Player& player) { player.wins = 500; });
        game.SignIn();
        game.Wait(2);
        game.Tap("btnQuests");
        game.Tap("tabAchivements");
        // One button serves all three tiers, so each claim gets two seconds before the next tap.
        for (int tier = 0; tier < 3; ++tier) {
            game.Tap("achievementWins/btnCollect");
            game.Wait(2);
        }
        game.Shot("finished-achievement");
    },
    Account::Beginner);

}  // namespace
