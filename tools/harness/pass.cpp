/*
 * Reaches states of the season pass through server events and the clock instead of play, and
 * scrolls its strip for a look.
 */
#include "tools/harness/pass.h"

#include "engine/ui/scroll_view.h"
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
        // The distance is measured on the server's clock, inside a transaction because the season
        // is read from its world.
        game.SkipTime(server::Season::Current(world).Next().Start() - world.Now() + std::chrono::hours(1));
    });
}

void ScrollPassTo(Harness& game, std::string_view tile) {
    auto& view = Sight::FindVisible("road/scroll").at(0)->Require<ScrollView>();
    Object& strip = *view.content;
    const Object& goal = *strip.Find(tile);
    const float width = view.object().Size().x;
    // The position runs from 0 to 1 over the part of the strip that does not fit: with a view of
    // 1000, a strip of 3000 and a tile at 1500, (1500 - 500) / 2000 gives 0.5. Tiles near either
    // end are clamped and stand off the middle.
    view.SetHorizontalPosition(Clamp01((goal.anchoredPosition.x - width / 2) / (strip.Size().x - width)));
    game.Wait(0.2f);
}
