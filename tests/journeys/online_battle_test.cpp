/*
 * Plays battles through the menus, with the same script running in both processes and branching on
 * which side each one is. Swap hands a text to the other process and gives back the other's, which
 * keeps the two in step and lets each compare its own picture of the battle with its rival's. Both
 * must therefore reach the same swaps in the same order. After a shared search, one test ends by
 * play and the other by forfeit.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/hud/chat_widgets.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tests/support/two_games.h"
#include "tools/harness/battle_pilot.h"

// Two game processes and the server's own, in real time.
namespace {

// Both start from this count, so a menu figure above it proves a win and one below it a loss.
constexpr int kTrophies = 100;

// An uneven pair, so that the battle takes only a few turns and is never a draw.
std::array<std::string, 2> Rivals(server::GameServer& server) {
    const std::array ids{server::CreateVeteran(server, "Rostam"), server::CreateVeteran(server, "Sohrab")};
    for (const std::string& id : ids)
        server.EditPlayer(id, [](server::Player& player) { player.trophies = kTrophies; });
    server.EditPlayer(ids[1], [](server::Player& underdog) {
        underdog.tanks.at(underdog.selectedTank).level = 1;
        for (auto& [id, ammo] : underdog.ammo) ammo.level = 1;
    });
    return ids;
}

// They search at the same moment, or the server would hand each a bot.
void FindEachOther(OnlineGame& game, BattlePilot& pilot) {
    game.Tap("btnBattle");
    game.Wait(3);
    game.Swap();
    game.Tap("btnStartBattle");
    game.Until(SceneName::Battle);
    pilot.Until(GameStatus::Move);
    if (pilot.battle().AIMode) throw std::runtime_error("the opponent is a bot");
}

// Each process calls a different tank its own, so ordering by Team gives both the same text for
// the same battle. Heights print in full precision, so the slightest drift in the ground shows.
std::string Standing(const BattlePilot& pilot) {
    const auto [left, right] =
        std::minmax({&pilot.own(), &pilot.enemy()}, [](auto* a, auto* b) { return a->Team < b->Team; });
    std::vector<float> heights;
    for (const Vec2 point : TerrainManager::vertices) heights.push_back(point.y);
    return fmt::format("turn {}, health {} and {}, ground {}", pilot.battle().turnNumber, left->health(),
                       right->health(), heights);
}

void ChatAndDrive(OnlineGame& game, BattlePilot& pilot) {
    // Read before the swap, while the rival cannot yet have driven off.
    const float rivalStart = pilot.enemy().Position().x;
    game.Swap();
    game.Tap(fmt::format("panel{}/btnAvatar", pilot.own().Team));
    // The two phrases differ, and each is sought in the rival's panel, so a game's own words
    // cannot pass for the answer.
    game.Tap(game.isFirst ? "btnChat1" : "btnChat4");
    const auto bubble = [&] { return Sight::Texts(fmt::format("panel{}", pilot.enemy().Team)); };
    EXPECT_TRUE(game.WaitFor([&] { return std::ranges::count(bubble(), ChatPhrase(game.isFirst ? 4 : 1)) > 0; }));

    pilot.Drive(pilot.own().Team == 1 ? 1 : -1, 1);
    EXPECT_TRUE(game.WaitFor([&] { return std::abs(pilot.enemy().Position().x - rivalStart) > 10; }));
    EXPECT_EQ(pilot.battle().gameStatus(), GameStatus::Move) << "the rival is seen driving, not only arriving";
}

TEST(OnlineBattle, TwoGamesAgreeAfterEveryTurnAndGetOppositeResults) {
    TwoGames(Rivals).Play([](OnlineGame& game) {
        BattlePilot pilot(game);
        FindEachOther(game, pilot);
        const HeightLine untouched = TerrainManager::vertices;
        ChatAndDrive(game, pilot);
        // Until gives false once no further move comes, so standings are compared between turns
        // and the last turn is judged by the results below.
        for (pilot.PlayTurn(); pilot.Until(GameStatus::Move); pilot.PlayTurn()) {
            const std::string standing = Standing(pilot);
            EXPECT_EQ(game.Swap(standing), standing);
        }
        EXPECT_GT(pilot.battle().turnNumber, 1);
        EXPECT_NE(TerrainManager::vertices, untouched);

        pilot.CollectSpoils();
        const bool won = pilot.battle().WINNER;
        EXPECT_EQ(game.Swap(won ? "won" : "lost"), won ? "lost" : "won");
        EXPECT_EQ(game.Swap(fmt::format("{}", pilot.own().healthPercent)),
                  fmt::format("{}", pilot.enemy().healthPercent));
        pilot.LeaveResult();
        EXPECT_TRUE(game.WaitFor(
            [&] { return won ? SharedInfo::menuData.Trophy > kTrophies : SharedInfo::menuData.Trophy < kTrophies; }));
    });
}

TEST(OnlineBattle, WhoeverVanishesForfeits) {
    TwoGames(Rivals).Play([](OnlineGame& game) {
        BattlePilot pilot(game);
        FindEachOther(game, pilot);
        // All that follows expects a win, so it speaks for the game that stays.
        if (!game.isFirst) game.Vanish();

        pilot.CollectSpoils();
        EXPECT_TRUE(pilot.battle().WINNER);
        EXPECT_EQ(pilot.battle().turnNumber, 1);
        pilot.LeaveResult();
        EXPECT_TRUE(game.WaitFor([] { return SharedInfo::menuData.Trophy > kTrophies; }));
    });
}

}  // namespace
