/*
 * Kills a real process in the midst of purchases, over and over on the same data folder, and
 * checks after each kill that the stored player is whole. One test kills the game with the server
 * inside it, the other a server process on its own. Answers that got out before the kill are added
 * up, and ExpectNothingLost compares that sum with what a fresh harness finds in the folder. The
 * process must be dead before that harness opens the same data.
 */
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "core/protocol/client.h"
#include "core/protocol/socket_io.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "platform/services.h"
#include "server/game_server.h"
#include "tests/support/two_games.h"
#include "tests/support/workload.h"

namespace {

constexpr int kKills = Rounds(50, 6);
constexpr int kGemsAtFirst = 999'999;
const Json kOrder{{"Type", "shop"}, {"ChestId", 1}};

// A player buys chest after chest while a real process is killed under them. Where exactly the signal strikes is the
// scheduler's choice; what is expected holds wherever it does.
class SuddenDeath : public testing::Test {
protected:
    // The harness lives just for this constructor, so the folder is closed again before a child
    // process uses it. The snapshot is taken after the edit and is what the first check compares
    // with.
    SuddenDeath() {
        Harness game(OnTheDevice());
        playerId = game.PlayerId();
        game.EditPlayer([](server::Player& player) {
            player.gems = kGemsAtFirst;
            player.metal = 0;
        });
        stored_ = game.Player();
    }

    HarnessOptions OnTheDevice() const { return {.dataFolder = folder.Path()}; }
    // Gives 0 to most - 1, so callers add 1 to wait for at least one answer.
    int Roll(int most) { return static_cast<int>(dice_() % most); }
    void NoteAnswer(const Json& answer) { answeredMetal_ += answer["chestDetail"]["Metal"].Int(); }

    void ExpectNothingLost() {
        Harness game(OnTheDevice());
        ASSERT_EQ(game.PlayerId(), playerId);
        const server::Player before = std::exchange(stored_, game.Player());
        EXPECT_EQ(stored_.name, before.name);
        // Metal that was answered for must be stored. There may be more, since a kill can fall
        // between storing a purchase and answering it. The sum starts again at 0 for the next
        // round.
        EXPECT_GE(stored_.metal, std::exchange(answeredMetal_, 0));
        // Metal was 0 when the round began, so any metal now means a purchase, and exactly then
        // the gems must have changed too.
        EXPECT_EQ(stored_.gems != before.gems, stored_.metal != 0) << "half a purchase";
        // Left to pile up, the metal would reach the wallet's ceiling and look lost.
        game.EditPlayer([](server::Player& player) { player.metal = 0; });
    }

    void ExpectToPlayOn() {
        // Fewer gems than at first prove that purchases took place; without any, the checks above
        // would hold trivially.
        EXPECT_LT(stored_.gems, kGemsAtFirst);
        Harness game(OnTheDevice());
        game.SignIn();
        EXPECT_EQ(SharedInfo::resources.Gem.Get(), stored_.gems);
    }

    TempFolder folder;
    std::string playerId;

private:
    server::Player stored_;
    int answeredMetal_ = 0;
    std::mt19937 dice_{SearchSeed()};
};

// Signs in, storing the tables anew, and orders in every frame. It writes a line for each answer.
int BuyForEver(const HarnessOptions& options, ProcessLine parent) {
    Harness game(options);
    platform::Device().settings.DeleteKey(PlayerPrefKeys::VersionMinor);
    game.Launch();
    while (!testing::Test::HasFailure()) {
        if (SignalRConnectionController::instance && client().IsConnected())
            client().socket->Emit("OrderChest", kOrder);
        game.Step();
        // Taking the list and leaving an empty one reports each answer once.
        for (const auto& [name, payload] : std::exchange(game.wire().received, {})) {
            if (name == "orderChestComplete") parent.WriteLine(payload.Dump());
        }
    }
    return EXIT_FAILURE;
}

TEST_F(SuddenDeath, OfTheGameAndTheServerInsideItLosesNothing) {
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        ChildProcess game([&](ProcessLine parent) { return BuyForEver(OnTheDevice(), parent); });
        int answersLeft = Roll(12) + 1;
        // Reading goes on after the kill until the line closes, because answers already written
        // count as given. With 5 to wait for and 2 more in the line, answersLeft ends at -2, hence
        // the check for at most 0.
        while (const auto line = game.line().ReadLine()) {
            NoteAnswer(Json::Parse(*line));
            if (--answersLeft == 0) game.Kill();
        }
        EXPECT_LE(answersLeft, 0) << "the game ended by itself";
        ExpectNothingLost();
    }
    ExpectToPlayOn();
}

TEST_F(SuddenDeath, OfTheServerLosesNothing) {
    constexpr int kOrders = 40;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        ServerProcess server(folder / "server");
        const auto link = net::OpenLink(
            fmt::format("ws://{}/socket.io/?EIO=4&transport=websocket&PlayerId={}", server.address, playerId));
        // Waits for 1 to 20 of the 40 answers, so that orders are likely still in hand when the
        // server is killed.
        for (int answersLeft = Roll(kOrders / 2) + 1; answersLeft > 0; std::this_thread::yield()) {
            ASSERT_FALSE(server.line().HasNews()) << "the server ended by itself";
            for (const net::LinkEvent& event : link->Poll()) {
                if (event.kind == net::LinkEvent::Kind::Connected) {
                    // Each its own purchase: a copy of the one before would be served by that one's answer.
                    for (int i = 0; i < kOrders; ++i)
                        link->Emit("OrderChest", {{"Type", "shop"}, {"ChestId", 1}, {"Copy", i}});
                } else if (event.name == "orderChestComplete") {
                    NoteAnswer(event.payload);
                    --answersLeft;
                }
            }
        }
        server.Kill();
        ExpectNothingLost();
    }
    ExpectToPlayOn();
}

}  // namespace
