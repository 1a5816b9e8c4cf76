/*
 * Checks how metal, experience, trophies and chests change a player, by calling the economy
 * functions within a server transaction and comparing the results with the loaded tables. With
 * leads from a client to its Player, so a test can change the state directly and then read the
 * effect through the client's Details. Time passes through Advance alone, which makes the produced
 * amounts exact. CheckChest compares a copy of the player from before the opening with the player
 * after it.
 */
#include "server/players/economy.h"

#include <fmt/core.h>

#include "server/home_base/production.h"
#include "server/players/loot.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::Key;

class Economy : public ServerTest {
protected:
    void With(const FakeClient& client, const std::function<void(World&, Player&)>& work) {
        server->Transact([&](World& world) { work(world, world.players.Get(client.id)); });
    }
};

TEST_F(Economy, MetalBuildsUpToTheStorageAndIsCollectedOnce) {
    FakeClient& client = Beginner();
    const auto [perHour, storage] = tables.Level(1).collector;
    Advance(90min);
    EXPECT_EQ(client.Details()["CollectedMetal1"], perHour * 3 / 2);
    // 400 days overfill the collector, so the storage size alone decides what is collected. The
    // second identical request finds nothing new, as the clock has not moved, and must report the
    // same 620 + storage.
    Advance(24h * 400);
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(client.Ask("RequestMetalCollect", {{"CNumber", 1}}, "requestMetalCollectComplete"),
                  (Json{{"CNumber", 1}, {"metal", 620 + storage}}));
    }
    // A clock set back must yield 0, not a negative amount.
    Advance(-1h);
    EXPECT_EQ(client.Details()["CollectedMetal1"], 0);
}

TEST_F(Economy, ABoostOrANewLevelChangesTheRateOnlyFromThenOn) {
    FakeClient& client = Beginner();
    Advance(1h);
    With(client, [](World& world, Player& player) { BoostProduction(world, player, 1h); });
    EXPECT_EQ(client.Details()["MetalCollectorBoost"], 3'600'000);
    Advance(2h);
    With(client, [&](World& world, Player& player) { GrantXp(world, player, tables.Level(3).firstXp); });
    Advance(1h);

    const Json record = client.Details();
    // In hours at the level 1 rate: 1 before the boost, 2 for the boosted hour and 1 after it,
    // which makes 4. The last hour runs at the level 3 rate.
    EXPECT_EQ(record["CollectedMetal1"], 4 * tables.Level(1).collector.perHour + tables.Level(3).collector.perHour);
    EXPECT_EQ(record["CollectedMetal2"], tables.Level(3).ironMill.perHour);
}

TEST_F(Economy, EveryLevelPassedBringsItsTankButNoneTheReferralTank) {
    With(Beginner(), [&](World& world, Player& player) {
        GrantXp(world, player, tables.Level(6).firstXp);
        // Tank 5 is missing although the player has passed level 5.
        EXPECT_THAT(player.tanks, ElementsAre(Key(1), Key(2), Key(3), Key(4), Key(6)));
        GrantXp(world, player, 5'000'000);
        EXPECT_EQ(player.tanks.size(), 9U);
        // Experience stops at the end of the last level, however much is granted.
        EXPECT_EQ(player.xp, tables.levels.back().lastXp);
    });
}

TEST_F(Economy, TheArenaFollowsTheTrophies) {
    With(Beginner(), [&](World& world, Player& player) {
        const int last = tables.arenas.back().id;
        // The trophies run through 0, 299, 300, 9300 and 299: a loss stops at 0, and arena 2
        // begins at 300. The best count keeps the peak of 9300 after the fall.
        for (const auto& [change, arena] : {std::pair{-30, 1}, {299, 1}, {1, 2}, {9000, last}, {-9001, 1}}) {
            ChangeTrophies(player, change);
            EXPECT_EQ(ArenaOf(world, player), arena) << player.trophies;
        }
        EXPECT_EQ(player.bestTrophies, 9300);
    });
}

// Checks one chest against what its preview promises, and against what the player has gained by it.
void CheckChest(const Tables& tables, const ChestOdds& odds, const Json& chest, const Player& before,
                const Player& after) {
    EXPECT_EQ(after.metal - before.metal, chest["Metal"].Int());
    EXPECT_THAT(chest["Metal"].Int(), testing::AllOf(testing::Ge(odds.fromMetal), testing::Le(odds.toMetal)));
    std::map<std::string, int> cards;
    for (const auto& [id, stack] : chest["AmmoCard"].Members()) {
        EXPECT_GT(stack["Count"].Int(), 0);
        // `at` throws for an ammo that was missing before, so the card stacks must be of ammo
        // already owned; new ammo is listed apart in NewAmmo.
        EXPECT_EQ(after.ammo.at(std::stoi(id)).cards - before.ammo.at(std::stoi(id)).cards, stack["Count"].Int());
        cards[stack["Type"].Text()] += stack["Count"].Int();
    }
    EXPECT_EQ(cards["Common"] + cards["Rare"] + cards["Scarce"], odds.cards);
    EXPECT_GE(cards["Rare"], odds.rare.certain);
    EXPECT_GE(cards["Scarce"], odds.scarce.certain);
    const auto& [tank, stack] = chest["TankCard"].Members().at(0);
    EXPECT_EQ(stack["Count"], odds.tank.certain);
    EXPECT_EQ(after.tanks.at(std::stoi(tank)).cards - before.tanks.at(std::stoi(tank)).cards, odds.tank.certain);
    for (const Json& found : chest["NewAmmo"].Items()) {
        EXPECT_FALSE(before.ammo.contains(found["Id"].Int()));
        EXPECT_LE(tables.ammo.at(found["Id"].Int()).arena, tables.ArenaAt(before.trophies).id);
    }
}

TEST_F(Economy, ChestsHoldWhatTheyPromiseAndInTimeEveryAmmo) {
    With(Beginner(), [&](World& world, Player& player) {
        for (const Arena& arena : tables.arenas) {
            player.trophies = arena.maxTrophies - 1;
            for (int round = 0; round < 3; ++round) {
                for (const auto& [type, kind] : tables.chests) {
                    SCOPED_TRACE(fmt::format("{} in arena {}", NameOf(type), arena.id));
                    // OpenChest changes the player in place, hence the copy.
                    const Player before = player;
                    const Json chest = OpenChest(world, player, type);
                    CheckChest(tables, kind.In(arena.id), chest, before, player);
                }
            }
        }
        EXPECT_EQ(player.ammo.size(), tables.ammo.size());
    });
}

}  // namespace
}  // namespace server
