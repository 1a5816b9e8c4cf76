/*
 * Answers the shop's request with the rows of the bundles table that match the player's arena, all
 * carrying the time left until the next midnight. The finished answer is announced before it is
 * sent.
 */
#include "server/bundles/bundles.h"

#include "server/core/family.h"
#include "server/players/economy.h"

namespace server {
namespace {

Json BundleJson(const Json& row, Duration left) {
    return {{"Id", row["arena"].Text()},
            {"Title", ""},
            {"Type", "Arena"},
            {"Price", row["price"]},
            {"RemainingTime", left.count()},
            {"ChestId", ChestTypeNamed(row["chest"].Text())},
            {"Metal", row["metal"]},
            {"Gem", row["gems"]},
            {"OfferValue", row["value"]}};
}

// The bundle of the player's arena, renewed each day. No special one is on offer.
void ListBundles(const Request& request) {
    World& world = request.world;
    const int arena = ArenaOf(world, request.player);
    const Duration left = NextMidnight(world.Now()) - world.Now();
    Json offered = Json::Array();
    for (const Json& row : world.tables.files.at("bundles").Items()) {
        // An arena without a row gives an empty list, which is still sent.
        if (row["arena"].Int() == arena) offered.Push(BundleJson(row, left));
    }
    Json answer{{"arena", offered}, {"special", Json::Array()}, {"serverTime", IsoText(world.Now())}};
    // Must come before the reply, which moves the answer away.
    world.Announce(BundlesListed{request.player, answer});
    request.Reply("getBundlesComplete", std::move(answer));
}

}  // namespace

void AddBundles(Family& family) {
    family.On("GetBundles", ListBundles);
}

}  // namespace server
