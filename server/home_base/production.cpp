/*
 * Works out production on demand, without a timer: each producer keeps the metal stored at
 * `since`, and MetalWaiting adds what the time after it has yielded.
 */
#include "server/home_base/production.h"

#include <algorithm>

#include "server/core/world.h"
#include "server/players/economy.h"

namespace server {
namespace {

auto& ProducerOf(auto& player, Building building) {
    return building == Building::Collector ? player.collector : player.ironMill;
}

Duration Between(Time start, Time end) {
    return std::max(end - start, Duration::zero());
}

}  // namespace

int MetalWaiting(const World& world, const Player& player, Building building) {
    const Producer& producer = ProducerOf(player, building);
    if (!player.producing) return producer.stored;
    const Production& production = ProducerOf(world.tables.LevelAt(player.xp), building);
    // Boosted time counts twice. At 100 an hour, 3 hours with the first one boosted make 4 hours'
    // worth, 400; with 50 stored that is 450, or less if the storage is smaller.
    const Duration boosted = Between(producer.since, std::min(world.Now(), player.productionBoostEnd));
    const Duration worked = Between(producer.since, world.Now()) + boosted;
    const std::int64_t produced = worked * production.perHour / std::chrono::hours{1};
    return static_cast<int>(std::min<std::int64_t>(producer.stored + produced, production.storage));
}

int CollectMetal(const World& world, Player& player, Building building) {
    const int amount = MetalWaiting(world, player, building);
    // Leaves `since` alone, so that a fraction of a unit goes on growing.
    if (amount == 0) return 0;
    GrantMetal(player, amount);
    ProducerOf(player, building) = {0, world.Now()};
    return amount;
}

void StartProduction(const World& world, Player& player) {
    // Moves `since` to now, so the idle time before the start yields nothing.
    BankProduction(world, player);
    player.producing = true;
}

void BoostProduction(const World& world, Player& player, Duration time) {
    // Without this, a new boost end would also double unboosted hours already past.
    BankProduction(world, player);
    player.productionBoostEnd = std::max(player.productionBoostEnd, world.Now()) + time;
}

void BankProduction(const World& world, Player& player) {
    for (const Building building : {Building::Collector, Building::IronMill}) {
        ProducerOf(player, building) = {MetalWaiting(world, player, building), world.Now()};
    }
}

}  // namespace server
