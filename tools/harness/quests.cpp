/*
 * Feeds the server the events of won battles, metal collections and watched videos directly, so
 * that whatever counts them moves on without a battle.
 */
#include "tools/harness/quests.h"

#include "server/core/events.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "tools/harness/harness.h"

void CountWins(Harness& game, int wins) {
    using namespace server;
    server::Player player = game.Player();
    // One transaction holds the whole series. Three wins make nine events, in the order battle,
    // metal, video, and 300 metal in the collections.
    game.server().Transact([&](server::World& world) {
        for (int win = 0; win < wins; ++win) {
            world.Announce(BattleSettled{.player = player,
                                         .outcome = Outcome::Won,
                                         .stars = 3,
                                         .turns = 5,
                                         .trophies = 30,
                                         .damageDealt = 3000,
                                         .shotsFired = 5,
                                         .destroyedEnemy = true});
            world.Announce(MetalCollected{player, 100});
            world.Announce(VideoWatched{player});
        }
    });
}
