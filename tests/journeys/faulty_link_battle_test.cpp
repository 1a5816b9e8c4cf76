/*
 * Fights a whole online battle over a wire that drops, doubles and delays messages, once for each
 * seed. A pilot plays the harness's own game, while a coroutine plays the opponent by sending
 * protocol messages and repeating each one until its answer is heard. The opponent reads
 * positions, health and ground from the player's game, so it can only report once that game has
 * reached the matching phase. At each new move the game is compared with the server, and at the
 * end both sides must agree on the result.
 */
#include <gmock/gmock.h>

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/shot/projectile.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "server/battle/battle.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tools/harness/battle_pilot.h"

namespace {

// The other player of an online battle, on the same faulty wire and the same virtual clock. A process has room for
// only one game, so it has no field of its own and reports what its tank goes through on the player's.
class Rival final : public Component {
public:
    // Must be set before the first frame step, which polls it without a check.
    std::unique_ptr<net::EventLink> link;
    std::optional<Json> result;

    void Launch() override { Start(Fight()); }

    void FrameStep() override {
        for (net::LinkEvent& event : link->Poll()) {
            if (event.name == "GameMode") isOver_ = true;
            if (event.name == "getGameResultComplete") result = event.payload;
            // Moved last, because the comparisons above still read the name.
            heard_.push_back(std::move(event.name));
        }
    }

private:
    static InputManager& Battle() { return *InputManager::instance; }
    static TankController& Tank() { return *Battle().Bots.at(0); }

    Sequence Fight() {
        const std::vector<int> deck{32, 5, 31, 12, 67, 54};
        co_await Ask("JoinBattle", Json::Object().Set("Deck", deck), "joinBattleComplete");
        co_await Ask("ReadyForBattle", {}, "startBattle");
        for (int turn = 0; !isOver_; ++turn) co_await PlayTurn(deck[turn % deck.size()]);
        // Ask cannot be used here: it sends nothing once isOver_ is set.
        while (!result) {
            link->Emit("RequestGameResult", Json::Object());
            co_await Seconds(1);
        }
    }

    // Goes through the phases in the server's order: place, shot, health, ground. When the battle
    // ends halfway, the waits fall through and the remaining Ask calls send nothing.
    Sequence PlayTurn(int ammoId) {
        while (!isOver_ && (!InputManager::instance || Battle().gameStatus() != GameStatus::Move)) co_await NextFrame();
        const Json place{{"x", Tank().Position().x}, {"y", Tank().Position().y}, {"r", Tank().object().Rotation()}};
        co_await Ask("TimeUpMove", place, "getLastPosition");

        const Aim aim = Tank().AI->FindNewAim(true, false, false).value_or(Aim{90, 50});
        const Json shot{{"power", aim.power}, {"angle", aim.angle}, {"fired", true}, {"bulletId", ammoId}};
        co_await Ask("TargetDone", shot, "getLastTarget");

        while (!isOver_ && !ShotsHaveLanded()) co_await NextFrame();
        const Json health{{"Health", Tank().health()}, {"WasteHealth", 0}, {"BattleObjects", Json::Object()}};
        co_await Ask("HealthDone", health, "getLastHealth");

        // Two devices never dig quite the same craters.
        const Json ground = Json::Array(TerrainManager::vertices, [](Vec2 point) { return point.y * 0.999f; });
        // A height of 300 goes out as 299.7, so the exact comparison of heights in
        // ExpectTheRefereesView passes only if game and server settle on one ground.
        co_await Ask("RequestNextTurn", Json::Object().Set("Map", ground), "requestNextTurnComplete");
    }

    static bool ShotsHaveLanded() {
        return Battle().gameStatus() == GameStatus::Shot && Battle().newTime < 12 && Shellik::BulletCount == 0;
    }

    // Once a second until it is answered, as the game asks.
    Sequence Ask(std::string request, Json payload, std::string answer) {
        // Forgets earlier turns, whose answers bear the same names and would end the wait at once.
        heard_.clear();
        while (!isOver_ && !Holds(heard_, answer)) {
            link->Emit(request, payload);
            co_await Seconds(1);
        }
    }

    std::vector<std::string> heard_;
    bool isOver_ = false;
};

void ExpectTheRefereesView(Harness& game, const BattlePilot& pilot) {
    game.server().Transact([&](server::World& world) {
        const auto seat = server::SeatOf(world, game.PlayerId());
        EXPECT_EQ(pilot.battle().turnNumber, seat->battle.turn);
        EXPECT_EQ(pilot.own().health(), seat->own.health);
        EXPECT_EQ(pilot.enemy().health(), seat->other.health);
        EXPECT_EQ(pilot.own().rage.Get(), seat->own.rage);
        // At the start of turn 4 exactly three shots count, however often a report was repeated or
        // doubled.
        EXPECT_EQ(seat->own.shotsFired, seat->battle.turn - 1);
        EXPECT_TRUE(std::ranges::equal(TerrainManager::vertices, seat->battle.heights, {}, &Vec2::y));
    });
}

class OnlineBattleOnAFaultyLink : public testing::TestWithParam<std::uint64_t> {};

TEST_P(OnlineBattleOnAFaultyLink, IsFoughtToTheEndAndPaysOnce) {
    Harness game({.seed = GetParam()});
    game.SignIn();
    const int trophies = game.Player().trophies;
    game.server().Settings().insideGame = false;
    // Set after signing in, so that the faults fall on the battle.
    game.wire().faults = {.drop = 0.1f, .duplicate = 0.1f, .delay = 1};
    auto& rival = World::LongLived().AddChild("rival").Add<Rival>();
    rival.link = game.wire().Open("ws://server/?PlayerId=" + server::CreateVeteran(game.server()));

    BattlePilot pilot(game);
    pilot.Join();
    ASSERT_FALSE(pilot.battle().AIMode);
    // The first comparison comes at the second move; the loop ends when no further move comes.
    for (pilot.PlayTurn(); pilot.Until(GameStatus::Move); pilot.PlayTurn()) ExpectTheRefereesView(game, pilot);
    pilot.CollectSpoils();
    game.server().Transact([&](server::World& world) {
        const auto seat = server::SeatOf(world, game.PlayerId());
        EXPECT_FALSE(seat->own.forfeited || seat->other.forfeited);
        // With 500 trophies before and a result of 20, the account must hold 520; a second payment
        // would make it 540.
        EXPECT_EQ(world.players.Get(game.PlayerId()).trophies, trophies + seat->own.result["Trophy"].Int());
    });

    ASSERT_TRUE(game.WaitFor([&] { return rival.result.has_value(); }));
    EXPECT_EQ(pilot.battle().WINNER, (*rival.result)["WinnerTeam"].Int() == pilot.own().Team);
}

// The end is excluded: seeds 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, OnlineBattleOnAFaultyLink, testing::Range<std::uint64_t>(1, 4));

}  // namespace
