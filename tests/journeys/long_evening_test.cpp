#include <gtest/gtest.h>
#include <malloc.h>

#include <climits>

#include "battle/field/tank/tank_controller.h"
#include "engine/scene/world.h"
#include "server/game_server.h"
#include "tests/support/workload.h"
#include "tools/harness/battle_pilot.h"

namespace {

#ifdef _GLIBCXX_ASSERTIONS
constexpr int kBattles = Rounds(40, 5);
#else
constexpr int kBattles = 100;
#endif
// Leaves room for what each new ammo adds to the caches, once.
constexpr std::size_t kBytesPerBattle = 4096;

struct Footprint {
    int objects = INT_MAX;
    std::size_t bytes = SIZE_MAX;
};

// One volley with the next ammo in turn, and the bot gives up.
void FightBriefly(Harness& game, int number) {
    const auto owned = game.Player().ammo;
    BattlePilot pilot(game);
    pilot.Join({.deck = {std::next(owned.begin(), number % std::ssize(owned))->first}});
    pilot.PlayTurn();
    game.Wait(2);
    pilot.enemy().SetHealth(0);
    pilot.PlayToResult();
    pilot.LeaveResult();
}

// The least that the menu holds after any of these battles: its smoke and clouds come and go.
Footprint LeastAfter(Harness& game, int firstBattle, int battles) {
    Footprint least;
    for (int number = firstBattle; number < firstBattle + battles; ++number) {
        FightBriefly(game, number);
        game.Wait(5);
        game.wire().sent = std::vector<WireMessage>();
        game.wire().received = std::vector<WireMessage>();
        const auto heap = mallinfo2();
        least = {std::min(least.objects, World::CountObjects()), std::min(least.bytes, heap.uordblks + heap.hblkhd)};
    }
    return least;
}

TEST(LongEvening, BattleAfterBattleLeavesNothingBehind) {
    constexpr int kFifth = kBattles / 5;
    Harness game;
    game.SignIn();
    LeastAfter(game, 0, kFifth);  // fills the caches
    const Footprint early = LeastAfter(game, kFifth, kFifth);
    LeastAfter(game, 2 * kFifth, 2 * kFifth);
    const Footprint late = LeastAfter(game, 4 * kFifth, kFifth);
    if (kSanitized) return;  // too few battles to compare, on a heap that is not the library's

    EXPECT_LE(late.objects, early.objects);
    EXPECT_LE(late.bytes, early.bytes + kBytesPerBattle * 3 * kFifth);
}

}  // namespace
