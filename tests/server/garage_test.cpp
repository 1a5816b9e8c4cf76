/*
 * Exercises the upgrades, selections, decks and battle rewards of a player's collection. Each test
 * first brings the player into a known state, then sends requests or calls the collection
 * functions directly. A refused request still answers with the current state, so one answer shows
 * both the refusal and that nothing was spent.
 */
#include "server/players/collection.h"
#include "server/players/economy.h"
#include "tests/server/fixture.h"

namespace server {
namespace {

using Garage = ServerTest;

TEST_F(Garage, AnAmmoUpgradeIsPaidInFullOrNotAtAllAndNeverTwice) {
    struct Case {
        const char* name;
        int level, cards, metal, gems;
        bool done;
        int metalAfter, gemsAfter;
    };
    // Level 4 of a common ammo costs 8 cards and 120 metal; a gem is worth 20.
    const Case cases[] = {{"metal", 3, 50, 500, 9, true, 380, 9},
                          {"shortfall in gems", 3, 8, 79, 9, true, 0, 6},
                          {"a gem short", 3, 8, 79, 2, false, 79, 2},
                          {"a card short", 3, 7, 500, 9, false, 500, 9},
                          {"top level", 15, 9999, 99999, 9, false, 99999, 9}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FakeClient& client = Beginner();
        client.Edit([&](Player& player) {
            player.ammo[5] = {test.level, test.cards};
            player.metal = test.metal;
            player.gems = test.gems;
        });
        const Json request{{"AmmoId", 5}, {"Level", test.level}};
        // `done` counts as 1 or 0 in these sums: a success adds a level and 7 experience and takes
        // 8 cards, 50 to 42, while a refusal leaves all three.
        Json expected{{"State", test.done ? 0 : 1},      {"AmmoId", 5},
                      {"Level", test.level + test.done}, {"CardCount", test.cards - 8 * test.done},
                      {"Exp", 3 + 7 * test.done},        {"Gem", test.gemsAfter},
                      {"Metal", test.metalAfter}};
        EXPECT_EQ(client.Ask("UpdateAmmo", request, "updateAmmoComplete"), expected);
        // The repeated request still names the old level, so after a success it must be refused
        // with the same numbers.
        expected.Set("State", 1);
        EXPECT_EQ(client.Ask("UpdateAmmo", request, "updateAmmoComplete"), expected);
    }
}

// Tank 1 goes from level 4 to 5. The full price holds while neither of the two other tanks has
// reached 5; with one of them there it is 451, and with both it is 150, a tenth.
TEST_F(Garage, ALaggingTankCatchesUpAtADiscount) {
    struct Case {
        int otherLevel, thirdLevel, price;
    };
    // Level 5 costs 1500.
    for (const Case& test : {Case{4, 1, 1500}, Case{6, 4, 451}, Case{6, 5, 150}, Case{5, 5, 150}}) {
        FakeClient& client = Beginner();
        client.Edit([&](Player& player) {
            player.tanks[1] = {.level = 4, .cards = 100};
            player.tanks[3].level = test.otherLevel;
            player.tanks[6].level = test.thirdLevel;
            player.metal = 5000;
        });
        // The same request is done once and then refused, as the tank is already at level 5. Both
        // answers show 92 of the 100 cards, so the 8 cards are paid once and without a discount.
        for (const int status : {0, 1}) {
            const Json answer =
                client.Ask("RequestUpdateTank", {{"Id", 1}, {"UpLevel", 5}, {"Gem", 0}}, "UpdateTankComplete");
            EXPECT_EQ(answer, (Json{{"Status", status},
                                    {"TankId", 1},
                                    {"TankLevel", 5},
                                    {"UpdateResource", 92},
                                    {"Gem", 200},
                                    {"Metal", 5000 - test.price}}));
        }
    }
}

TEST_F(Garage, OnlyWhatIsOwnedCanBeSelected) {
    FakeClient& client = Beginner();
    const auto select = [&](int id) {
        return client.Ask("ChangePlayerTank", {{"TankId", id}}, "changePlayerTankComplete")["PlayerTank"]["TankId"]
            .Int();
    };
    const auto dress = [&](const char* skin) {
        return client.Ask("ChangeTankSkin", {{"TankId", 6}, {"skinName", skin}}, "changeTankSkinComplete")["skinName"]
            .Text();
    };
    EXPECT_EQ(select(3), 3);
    // Tank 2 is not owned, so the answer names the tank still in use.
    EXPECT_EQ(select(2), 3);
    EXPECT_EQ(dress("mustang"), "");

    client.Edit([](Player& player) { GrantSkin(player, 6, "mustang"); });
    EXPECT_EQ(dress("mustang"), "mustang");
    // The last tank selected was 3, so dressing tank 6 has also made it the current one.
    EXPECT_EQ(client.Details()["TankModel"], 6);
    EXPECT_EQ(client.Details()["TankSkin"], "mustang");
    EXPECT_EQ(dress(""), "");
}

TEST_F(Garage, ADeckMustBeOwnedAndFitTheTank) {
    const std::string id = CreateVeteran(*server);
    server->Transact([&](World& world) {
        Player& player = world.players.Get(id);
        player.ammo.erase(4);
        ASSERT_TRUE(StoreDeck(world, player, {5, 3}));
        // In turn: nothing at all, an ammo just taken away, an id that is not owned, one ammo
        // twice, and two longer decks that do not fit the tank.
        const std::vector<int> refused[] = {
            {}, {4}, {1000}, {5, 5}, {50, 31, 38, 63, 64, 62}, {0, 3, 5, 6, 14, 19, 20, 23, 26, 43, 51}};
        for (const auto& deck : refused) EXPECT_FALSE(StoreDeck(world, player, deck)) << Json(deck);
        EXPECT_EQ(OwnedTankJson(player, 1)["Deck"], Json(std::vector{5, 3}));
    });
}

TEST_F(Garage, BattleMetalRewardsRunOutAndRenewAtMidnight) {
    FakeClient& client = Beginner();
    int taken = 0;
    server->Transact([&](World& world) {
        for (int i = 0; i < 25; ++i) taken += TakeBattleMetalReward(world, world.players.Get(client.id));
    });
    EXPECT_EQ(taken, 20);
    const Json answer = client.Ask("RequestPlayerAmmo", {}, "requestPlayerAmmoComplete");
    EXPECT_EQ(answer["MetalRewardCount"], 20);

    // Moves the clock by exactly the time that the server announced, so the renewal may not come
    // later than promised.
    Advance(Duration{answer["MetalRewardRemainingTime"].Int()});
    EXPECT_EQ(client.Ask("RequestPlayerAmmo", {}, "requestPlayerAmmoComplete")["MetalRewardCount"], 0);
}

}  // namespace
}  // namespace server
