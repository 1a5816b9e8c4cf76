#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "engine/core/files.h"
#include "server/core/world.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tests/support/two_games.h"

namespace {

// What the end of a battle would change: the account, and the chests in its slots.
struct Figures {
    server::Player player;
    std::string chests;

    bool operator==(const Figures&) const = default;
};

Figures FiguresOf(server::GameServer& server, const std::string& id) {
    Figures figures{.player = server.PlayerState(id)};
    server.Transact([&](server::World& world) {
        figures.chests = world.db
                             .One(
                                 "SELECT group_concat(slot || ':' || type, ' ') AS chests FROM chest_slots WHERE "
                                 "player = ?",
                                 {id})
                             ->Text("chests");
    });
    return figures;
}

server::Options OnDisk(const TempFolder& folder) {
    return {.dataFolder = folder.Path(), .assetsFolder = AssetPath()};
}

// Two players' connections to the server program, without games around them.
class TwoLinks {
public:
    TwoLinks(const ServerProcess& server, const std::array<std::string, 2>& ids)
        : links_{PlayerLink(server, ids[0]), PlayerLink(server, ids[1])} {}

    void Emit(int player, std::string_view event, const Json& payload = Json::Object()) {
        links_[player].Emit(event, payload);
    }
    void EmitBoth(std::string_view event) {
        for (int i = 0; i < 2; ++i) Emit(i, event);
    }

    // Polls until each player has had an event of this name, and gives what came with it.
    std::array<Json, 2> AwaitBoth(const std::string& event) {
        return {*links_[0].Await(event), *links_[1].Await(event)};
    }

private:
    std::array<PlayerLink, 2> links_;
};

// However the server is told to stop, the battles that its stop cuts are nobody's loss and nobody's win, and both
// players come back to the menu as they were.
TEST(ServerStop, DecidesNoBattleThatItCuts) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder folder;
        std::array<std::string, 2> ids;
        std::array<Figures, 2> before;
        {
            server::GameServer server(OnDisk(folder));
            ids = {server::CreateBeginner(server, "Left"), server::CreateBeginner(server, "Right")};
            for (int i = 0; i < 2; ++i) {
                server.EditPlayer(ids[i], [](server::Player& player) {
                    player.tanks.at(player.selectedTank).deck = {player.ammo.begin()->first};
                });
                before[i] = FiguresOf(server, ids[i]);
            }
        }
        {
            ServerProcess server(folder.Path());
            TwoLinks players(server, ids);
            for (int i = 0; i < 2; ++i)
                players.Emit(i, "JoinBattle", {{"Count", 0}, {"Deck", before[i].player.Tank().deck}});
            const auto matches = players.AwaitBoth("joinBattleComplete");
            ASSERT_EQ(matches[0]["GroupId"].Text(), matches[1]["GroupId"].Text()) << "not matched with each other";
            players.EmitBoth("ReadyForBattle");
            players.AwaitBoth("startBattle");
            EXPECT_TRUE(server.StopsAt(signal));
        }
        {
            ServerProcess server(folder.Path());
            TwoLinks players(server, ids);
            for (int i = 0; i < 2; ++i) players.Emit(i, "Login", {{"PlayerId", ids[i]}});
            const auto records = players.AwaitBoth("loginComplete");
            for (int i = 0; i < 2; ++i) EXPECT_EQ(records[i]["Trophy"].Int(), before[i].player.trophies);
            // The battle is gone: the games go back to sign-in, and from there to the menu.
            players.EmitBoth("RequestGameResult");
            players.AwaitBoth("login");
            EXPECT_TRUE(server.StopsAt(SIGTERM));
        }
        server::GameServer server(OnDisk(folder));
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(FiguresOf(server, ids[i]) == before[i]) << "player " << i + 1;
    }
}

}  // namespace
