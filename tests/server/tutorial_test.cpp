/*
 * Drives the server's tutorial through a fake client and checks what its steps pay. A newcomer is
 * created at a chosen step, reports go in as messages, and the answers and the stored player are
 * compared with fixed numbers. Two tests send no reports: one stores the scripted decks straight
 * into the world, the other works out from the tables how a battle must go.
 */
#include "server/players/collection.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::Key;

class Tutorial : public ServerTest {
protected:
    // The server answers with the step the player stands on after the report, whether or not the
    // report moved him.
    static int Report(FakeClient& client, int step) {
        return client.Ask("NextTutorialStep", {{"Step", step}}, "nextTutorialStepComplete")["NewStep"].Int();
    }
};

TEST_F(Tutorial, BooksWhatTheClientShowsOnceHoweverOftenItReports) {
    struct Step {
        int completed, next, metal;
    };
    // Metal is the running total after the step, not its gain: 100 becomes 600 at step 70 and
    // falls to 580 at 75.
    const Step steps[] = {{20, 30, 100}, {30, 40, 100}, {40, 50, 100}, {50, 60, 100}, {60, 70, 100}, {70, 75, 600},
                          {75, 80, 580}, {80, 85, 580}, {85, 87, 580}, {87, 90, 620}, {90, 95, 620}, {95, 95, 620}};
    FakeClient& client = Connect(CreateNewcomer(*server, 20));
    for (const auto& [completed, next, metal] : steps) {
        SCOPED_TRACE(completed);
        Advance(10min);
        // A step ahead of the player's own books nothing, so the answer is still the old one: 31
        // while he is at 20 gives 20.
        EXPECT_EQ(Report(client, next + 1), completed);
        EXPECT_EQ(Report(client, completed), next);
        EXPECT_EQ(Report(client, completed), next);
        EXPECT_EQ(client.State().metal, metal);
    }

    const Player player = client.State();
    EXPECT_EQ(player.gems, 200);
    EXPECT_EQ(player.xp, 3);
    EXPECT_EQ(client.Details()["Level"], 1);
    const std::map<int, OwnedAmmo> ammo{{2, {}},      {3, {1, 3}},  {5, {1, 5}},  {7, {}},      {9, {}},
                                        {10, {1, 4}}, {12, {2, 5}}, {27, {1, 2}}, {33, {1, 2}}, {54, {}},
                                        {65, {}},     {66, {}},     {67, {}}};
    EXPECT_TRUE(player.ammo == ammo) << OwnedAmmoJson(player);
    EXPECT_THAT(player.tanks, ElementsAre(Key(1), Key(3), Key(6)));
    for (const auto& [id, tank] : player.tanks) EXPECT_EQ(tank.cards, 2);
}

TEST_F(Tutorial, TheFirstCollectionPaysOnceHoweverLateItComes) {
    FakeClient& client = Connect(CreateNewcomer(*server, 87));
    for (int copy = 0; copy < 2; ++copy) {
        Advance(5h);
        EXPECT_EQ(client.Ask("RequestMetalCollect", {{"CNumber", 1}}, "requestMetalCollectComplete")["metal"], 620);
    }
    // 620 is also the total that step 87 brings in the walk above, so this report must not pay on
    // top of the collection.
    Report(client, 87);
    EXPECT_EQ(client.Details()["Metal"], 620);
    EXPECT_EQ(client.Details()["CollectedMetal1"], 0);
}

TEST_F(Tutorial, EveryStarterTankCarriesTheScriptedDecks) {
    const std::vector<int> decks[] = {{5, 10, 12, 54},
                                      {5, 3, 12, 54, 10, 27, 33, 65, 66, 67},
                                      {5, 3, 12, 54, 10, 7, 9, 65, 66, 33},
                                      {5, 3, 12, 54, 10, 7, 2, 33, 65, 67}};
    const std::string id = CreateNewcomer(*server, 60);
    server->Transact([&](World& world) {
        Player& player = world.players.Get(id);
        for (const int tank : {1, 3, 6}) {
            // StoreDeck is given no tank, so the choice has to be made before it.
            player.selectedTank = tank;
            for (const auto& deck : decks) EXPECT_TRUE(StoreDeck(world, player, deck)) << tank << Json(deck);
        }
    });
}

// That battle teaches how cards come back, so three hits must not win it; a few more must, before the returns kill.
TEST_F(Tutorial, TheThreeCardBattleOutlastsItsDeckButNotThePlayer) {
    constexpr int kOpponentHealth = 3000;
    for (const int id : {1, 3, 6}) {
        const TankKind& tank = tables.tanks.at(id);
        int round = 0;
        for (const int ammo : {5, 10, 12}) {
            for (const int part : tables.ammo.at(ammo).damage) round += part;
            round += tank.Level(1).damage;
        }
        // Any round from 1501 to 2999 passes: three cards leave the opponent standing and six do
        // not.
        EXPECT_LT(round, kOpponentHealth);
        EXPECT_GT(2 * round, kOpponentHealth);

        int cost = 0;
        // Each return costs one increase more than the last: with a base of 10 and an increase of
        // 4, five would cost 50 + 40 = 90 percent.
        for (int returned = 0; returned < 5; ++returned) {
            cost += tables.config.cardReturnPercent.at(tank.tankClass) + returned * tables.config.cardReturnIncrease;
        }
        EXPECT_LT(cost, 100);
    }
}

}  // namespace
}  // namespace server
