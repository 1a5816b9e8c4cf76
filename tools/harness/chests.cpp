/*
 * Announces one `ChestEarned` per win inside a single server transaction, leaving the chest type
 * empty in each; zero wins announce nothing.
 */
#include "tools/harness/chests.h"

#include "server/core/events.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "tools/harness/harness.h"

void WinChests(Harness& game, int wins) {
    server::Player winner = game.Player();
    game.server().Transact([&](server::World& world) {
        for (int win = 0; win < wins; ++win) {
            std::optional<server::ChestType> chest;
            world.Announce(server::ChestEarned{winner, chest});
        }
    });
}
