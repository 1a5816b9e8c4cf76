/*
 * Tests the four slots that won chests go into, from the win to the opening. `Win` plays a bot
 * battle and returns the unlock time of the chest it brought, `Order` sends an action for one slot
 * and checks that the answer echoes it, and `Slot` reads the chest back from the player's details.
 * The tests move the clock with `Advance`, and the results depend on the order of start, wait and
 * open.
 */
#include "tests/server/battle_fixture.h"

namespace server {
namespace {

class Chests : public ServerTest {
protected:
    Json Order(const char* action, int slot) {
        const Json answer =
            client.Ask("OrderChest", {{"ChestId", 0}, {"Type", "battle"}, {"Action", action}, {"Num", slot}},
                       "orderBattleChestComplete");
        EXPECT_EQ(answer["action"].Text(), action);
        EXPECT_EQ(answer["num"].Int(), slot);
        return answer;
    }

    int ResultOf(const char* action, int slot) { return Order(action, slot)["result"].Int(); }
    Json Slot(int slot) { return client.Details()["ChestContainer"][std::to_string(slot)]; }

    // Returns how long the chest takes to unlock.
    Duration Win() {
        // Needs a free slot: with all four taken the battle's ChestType is an empty text, which
        // names no chest.
        const ChestType type = ChestTypeNamed(WinBotBattle(*server, client)["ChestType"].Text());
        return std::chrono::hours(tables.chests.at(type).unlockHours);
    }

    FakeClient& client = Beginner();
};

TEST_F(Chests, WinsFillTheFourSlotsAndThenBringNoChest) {
    for (int slot = 1; slot <= 4; ++slot) {
        const Json won = WinBotBattle(*server, client)["ChestType"];
        EXPECT_EQ(Slot(slot)["ChestType"], won);
        EXPECT_EQ(Slot(slot)["RiseTime"].Text(), "");
    }
    EXPECT_EQ(WinBotBattle(*server, client)["ChestType"].Text(), "");
}

TEST_F(Chests, UnlockOneAtATimeAndOpenOnce) {
    const Duration wait = Win();
    Win();
    EXPECT_EQ(ResultOf("start", 1), 0);
    EXPECT_NE(ResultOf("start", 2), 0);
    Advance(wait - 1min);
    // Repeating the start of the running chest answers 0 again, while the other slot is refused as
    // long as this one unlocks.
    EXPECT_EQ(ResultOf("start", 1), 0);
    // The time left is in milliseconds, so the one minute that remains reads 60'000.
    EXPECT_EQ(Slot(1)["RiseTime"].Int(), 60'000);
    EXPECT_EQ(ResultOf("open", 1), 1);

    Advance(1min);
    const int metal = client.State().metal;
    const Json opened = Order("open", 1);
    EXPECT_EQ(opened["metal"].Int(), metal + opened["chestDetail"]["Metal"].Int());
    const Player after = client.State();
    // A repeated open gets its own result and must not pay twice, hence the comparison of the
    // whole state.
    EXPECT_EQ(ResultOf("open", 1), 2);
    EXPECT_EQ(client.State(), after);
    EXPECT_EQ(ResultOf("start", 2), 0);
}

TEST_F(Chests, GemsPayForEachStartedTenMinutes) {
    const Duration first = Win();
    const Duration second = Win();
    Order("start", 1);
    // 601 seconds are left, one more than ten minutes, so two periods have begun and the price is
    // 2 gems: 1 gem is too few, and 100 leave 98.
    Advance(first - 601s);
    client.Edit([](Player& player) { player.gems = 1; });
    EXPECT_EQ(ResultOf("openWithGem", 1), 3);
    client.Edit([](Player& player) { player.gems = 100; });
    EXPECT_EQ(Order("openWithGem", 1)["gem"].Int(), 98);
    // The repeat finds the chest gone and charges nothing.
    EXPECT_EQ(Order("openWithGem", 1)["gem"].Int(), 98);
    // This chest was never started, so its whole unlock time is charged: three hours would cost 18
    // gems.
    EXPECT_EQ(Order("openWithGem", 2)["gem"].Int(), 98 - second / 10min);
}

// Gems buy the content now, so all of its metal must fit; a chest that has waited may still fill the counter up.
TEST_F(Chests, GemsOpenNoChestWhoseMetalTheCounterWouldCut) {
    constexpr int kCounterTop = 999'999;
    Win();
    const Json won = Slot(1);
    const int most =
        tables.chests.at(ChestTypeNamed(won["ChestType"].Text())).In(client.Details()["Arena"].Int()).toMetal;
    // One metal too many for the largest content. With `most` at 100 the player has 999'900, and
    // 100 more would make 1'000'000; one less, as set below, fits exactly.
    client.Edit([&](Player& player) { player.metal = kCounterTop - most + 1, player.gems = 500; });
    const Player before = client.State();
    EXPECT_EQ(ResultOf("openWithGem", 1), 1);
    EXPECT_EQ(client.State(), before);
    client.Edit([&](Player& player) { player.metal = kCounterTop - most; });
    EXPECT_EQ(ResultOf("openWithGem", 1), 0);

    const Duration wait = Win();
    Order("start", 1);
    Advance(wait);
    client.Edit([](Player& player) { player.metal = kCounterTop; });
    EXPECT_EQ(ResultOf("open", 1), 0);
    EXPECT_EQ(client.State().metal, kCounterTop);
}

TEST_F(Chests, ARepeatedVideoOrderShortensOnce) {
    const Duration wait = Win();
    Order("start", 1);
    // Directly after the start it is too early for a video; five minutes later one is accepted.
    EXPECT_EQ(ResultOf("video", 1), 6);
    Advance(5min);
    for (const int result : {0, 6}) {
        const Json answer = Order("video", 1);
        EXPECT_EQ(answer["result"].Int(), result);
        // Five minutes have passed and the video took off thirty. The repeat reports the same time
        // and count, so it shortened nothing.
        EXPECT_EQ(Duration(answer["riseTime"].Int()), wait - 35min);
        EXPECT_EQ(answer["videoCount"].Int(), 2);
    }
    // Two more videos are accepted, which uses up the `videoCount` of 2 reported above, and the
    // next one gets 7.
    for (const int result : {0, 0, 7}) {
        Advance(5min);
        EXPECT_EQ(ResultOf("video", 1), result);
    }
}

}  // namespace
}  // namespace server
