#include "tools/harness/pass.h"

#include "server/core/events.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/pass/season.h"
#include "tools/harness/harness.h"

void WinPassStars(Harness& game, int stars) {
    server::Player winner = game.Player();
    game.server().Transact(
        [&](server::World& world) { world.Announce(server::BattleSettled{.player = winner, .stars = stars}); });
}

void SkipToNextSeason(Harness& game) {
    game.server().Transact([&](server::World& world) {
        game.SkipTime(server::Season::Current(world).Next().Start() - world.Now() + std::chrono::hours(1));
    });
}
