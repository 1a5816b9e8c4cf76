/*
 * Tests what holds around every kind of request: a bad or failed one changes nothing, the journal
 * tells what was stored, and answered changes outlive the server. Most tests talk to a server in
 * the same process through fake clients and use `Transact` or `EditPlayer` to reach its world
 * directly; the host tests at the end open real ports and files. Where a test opens a second
 * server on a data folder that the first still holds, it checks what a kill at that moment would
 * leave.
 */
#include <fstream>
#include <thread>

#include "net/battle_terms.h"
#include "net/http_client.h"
#include "net/socket_client.h"
#include "server/core/database.h"
#include "server/core/events.h"
#include "server/host.h"
#include "server/players/economy.h"
#include "server/ready_accounts.h"
#include "tests/server/battle_fixture.h"
#include "tests/server/fixture.h"
#include "tests/support/full_disk.h"

namespace server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;
using ServerCore = ServerTest;

TEST_F(ServerCore, DropsBadRequestsWithoutATrace) {
    FakeClient& client = Veteran();
    const Player before = client.State();
    // Covers an unknown event, missing or misshapen payloads, wrong types, steps out of reach and
    // indexes off either end. The last entry is a login as another existing player over a
    // connection that already has one.
    const std::vector<std::pair<std::string, Json>> requests{
        {"NoSuchEvent", {}},
        {"UpdateAmmo", {}},
        {"UpdateAmmo", {{"AmmoId", "12"}, {"Level", 7}}},
        {"UpdateAmmo", std::vector{1, 2}},
        {"RequestUpdateTank", {{"Id", 50}, {"UpLevel", 2}}},
        {"RequestMetalCollect", {{"CNumber", 3}}},
        {"ChangeTankSkin", {{"TankId", 2}, {"skinName", 5}}},
        {"OpenGift", {{"index", -1}}},
        {"OpenGift", {{"index", 0}}},
        {"OpenGift", {{"index", 99}}},
        {"Login", {{"PlayerId", CreateBeginner(*server)}}},
    };
    for (const auto& [event, payload] : requests) {
        SCOPED_TRACE(event + payload.Dump());
        client.Send(event, payload);
        EXPECT_THAT(client.TakeNames(), IsEmpty());
        // Exactly one warning per request, and without the login id. Taking it also clears the
        // list for the next round.
        EXPECT_THAT(TakeWarnings(), ElementsAre(Not(HasSubstr(client.id))));
        EXPECT_TRUE(client.State() == before);
    }
}

TEST_F(ServerCore, AFailureLateInARequestUndoesItAndSendsNothing) {
    FakeClient& client = Beginner();
    // Gives the collector something to hand over, so the request gets as far as the event that the
    // listener below waits for.
    Advance(1h);
    const Player before = client.State();
    server->Transact([](World& world) {
        // Runs inside the request's own transaction, after the metal was collected. It calls
        // StoreChanged before it throws, so the undo has to cover what was written as well as the
        // player in memory.
        world.Listen<MetalCollected>([](World& inner, const MetalCollected&) {
            inner.players.StoreChanged();
            throw Refusal("too late");
        });
    });

    client.Send("RequestMetalCollect", {{"CNumber", 1}});

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("too late")));
    // The ping proves that the connection still works, and its answer being the only one proves
    // that nothing of the failed request was sent late.
    client.Send("SendPing", {{"i", 0}});
    EXPECT_THAT(client.TakeNames(), ElementsAre("getPong"));
    EXPECT_TRUE(client.State() == before);
}

// What a request did is told once it is stored: a sign-up that finds no room on the disk is told as the error that it
// is, and never as a sign-up.
TEST_F(ServerCore, TheJournalTellsOnlyWhatWasStored) {
    std::vector<std::pair<Severity, std::string>> lines;
    // Set before the restart, because the new server takes its log from `options`.
    options.log = [&](Severity severity, const std::string& line) { lines.emplace_back(severity, line); };
    // Has to be in place before the server opens the file under this path.
    FullDisk disk(scratch / "data" / "server.sqlite");
    RestartOnDisk();
    FakeClient& guest = ConnectFrom("192.0.2.7");
    const Json signUp{{"displayName", "Sardar"}, {"Avatar", 1}, {"GMail", ""}};
    disk.Fill();
    guest.Send("SignUp", signUp);
    EXPECT_THAT(guest.TakeNames(), IsEmpty());
    disk.MakeRoom();
    guest.Send("SignUp", signUp);
    EXPECT_THAT(guest.TakeNames(), ElementsAre("signUpComplete"));
    // The guest has no player yet, so the failure names the connection's address. Exactly two
    // lines: the failed attempt left no "signed up" behind.
    EXPECT_THAT(lines, ElementsAre(Pair(Severity::Error, AllOf(HasSubstr("dropped SignUp from 192.0.2.7: database "),
                                                               HasSubstr("server.sqlite"), HasSubstr("full"))),
                                   Pair(Severity::Info, StartsWith("signed up: \"Sardar\" #"))));
    server.reset();  // before the disk's way to the file goes
}

// Each way that a battle ends or that a sign-in is turned away is told once, with whom and why.
TEST_F(ServerCore, TheJournalTellsHowABattleEndedAndWhyASignInWasTurnedAway) {
    using testing::Matcher;
    const auto login = [](FakeClient& client) { client.Send("Login", {{"PlayerId", client.id}}); };
    // The longest wait for a first move: the start, the move itself and its margin. The silent
    // case goes one second beyond it, so both players are late.
    const Duration firstMoveAllowed =
        std::chrono::seconds(terms::kStartingSeconds + terms::kMoveSeconds + terms::kMoveMarginSeconds);
    const struct {
        const char* what;
        std::function<void()> act;  // what it does before is not told
        std::vector<Matcher<std::string>> told;
    } cases[] = {
        {"a forfeit",
         [&] {
             FakeClient& client = Veteran("Quitter");
             StartBotBattle(*server, client);
             TakeTold();
             // The reported health says that the player is winning, yet leaving counts as a
             // forfeit.
             client.Send("LeftBattle", {{"health", 3000}, {"AIhealth", 1}});
         },
         {AllOf(StartsWith("info: battle "), HasSubstr(" ended in turn 1: \"Quitter\" #"),
                HasSubstr(" forfeited to the bot \""))}},
        {"a draw",
         [&] {
             FakeClient& client = Veteran("Even");
             StartBotBattle(*server, client);
             TakeTold();
             ReportBotBattle(client, 0, 0);
         },
         {AllOf(StartsWith("info: battle "), HasSubstr(" ended in turn 1: a draw between \"Even\" #"),
                HasSubstr(" and the bot \""))}},
        {"both silent at a barrier",
         [&] {
             // Two players who join one after the other are matched with each other, so no bot
             // takes part.
             FakeClient& left = Beginner("Left");
             FakeClient& right = Beginner("Right");
             left.Send("JoinBattle", kJoin);
             right.Send("JoinBattle", kJoin);
             left.Send("ReadyForBattle");
             right.Send("ReadyForBattle");
             TakeTold();
             Advance(firstMoveAllowed + 1s);
         },
         {AllOf(StartsWith("info: battle "), HasSubstr(" ended in turn 1: both \"Left\" #"),
                HasSubstr(" and \"Right\" #"), HasSubstr(" forfeited"))}},
        {"a bot never met",
         [&] {
             FakeClient& client = Veteran("Restless");
             server->Settings().insideGame = true;
             client.Ask("JoinBattle", kJoin, "joinBattleComplete");
             TakeTold();
             // The client never reports ready for the first battle. Its second join drops that one
             // and matches anew, hence two lines in this order.
             Advance(31s);
             client.Send("JoinBattle", kJoin);
         },
         {AllOf(StartsWith("info: battle "), HasSubstr(" dropped before it began: \"Restless\" #"),
                HasSubstr(" looked for another")),
          AllOf(StartsWith("info: battle "), HasSubstr(" matched: \"Restless\" #"))}},
        {"a ban",
         [&] {
             FakeClient& client = Veteran("Rude");
             // The ban runs 24 hours from the fixture's clock, so the expected day depends on
             // where that clock starts.
             client.Edit([&](Player& player) { player.bannedUntil = now + 24h; });
             login(client);
         },
         {AllOf(StartsWith("notice: turned away a sign-in of \"Rude\" #"), HasSubstr(": banned until 2026-03-03T"))}},
        {"maintenance",
         [&] {
             server->Settings().maintenance = true;
             // The player is known, but the line names nobody: maintenance turns away everyone
             // alike.
             login(Veteran());
         },
         {"notice: turned away a sign-in: maintenance"}},
        {"an id this server does not know",
         [&] {
             Connect().Send("Login", {{"PlayerId", "0123456789ABCDEF0123456789ABCDEF"}});
         },
         {"notice: turned away a sign-in: no such player here"}},
    };
    for (const auto& [what, act, told] : cases) {
        SCOPED_TRACE(what);
        // Each case gets a new server, since some change its settings: with maintenance still on,
        // the unknown id after it would be turned away for the wrong reason.
        Restart();
        act();
        EXPECT_THAT(TakeTold(), testing::ElementsAreArray(told));
    }
}

TEST_F(ServerCore, WhatWasAnsweredIsOnDiskWhole) {
    RestartOnDisk();
    // The quote would end a text pasted into an SQL statement, and the letters beyond ASCII must
    // come back from the file unchanged.
    FakeClient& client = Veteran("Robert'); DROP TABLE players;-- تانک");
    Player expected;
    server->Transact([&](World& world) {
        Player& player = world.players.Get(client.id);
        player.tanks.at(2).deck = {5, 3};
        player.tanks.at(2).selectedSkin = "runic";
        SendToInbox(world, player, {InboxEntry::Kind::ClanMessage, 0, "\"hi\"", "ABC", "Sam"});
        // Copied inside the transaction, after the last change, so it is the state that the commit
        // has to store.
        expected = player;
    });

    // A second server reads the file while the first has not closed it, as after a kill.
    GameServer heir{options};
    EXPECT_TRUE(heir.PlayerState(client.id) == expected);
    EXPECT_NE(CreateBeginner(heir), client.id) << "the same seed must not hand out a taken id";
}

// The commit that fills the log does not fold it into the file: a thread of the server does that beside the loop,
// and the file and its log hold every commit all the while.
TEST_F(ServerCore, TheLogIsFoldedBesideTheLoopAndLosesNothing) {
    RestartOnDisk();
    const std::string id = CreateVeteran(*server, "Veteran");
    constexpr int kCommits = 3000;  // a page or more each: past the log's mark a few times over
    // Each edit is a commit of its own with a new value, so a single lost commit at the end would
    // show as a lower number.
    for (int metal = 1; metal <= kCommits; ++metal)
        server->EditPlayer(id, [&](Player& player) { player.metal = metal; });
    // With 0, SQLite starts no checkpoint on this connection by itself, so a commit never has to
    // stop for one.
    server->Transact(
        [](World& world) { EXPECT_EQ(world.db.One("PRAGMA wal_autocheckpoint")->Int("wal_autocheckpoint"), 0); });
    EXPECT_EQ(GameServer{options}.PlayerState(id).metal, kCommits);  // as after a kill

    // The last to close folds in the rest, and takes the log along.
    const auto file = options.dataFolder / "server.sqlite";
    server.reset();
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    Restart();
    EXPECT_EQ(server->PlayerState(id).metal, kCommits);
}

TEST_F(ServerCore, APlayerIsOnlineUntilTheLastConnectionCloses) {
    FakeClient& first = Beginner();
    // A second connection of the same player. The guest below is connected but not signed in.
    FakeClient& second = Connect(first.id);
    FakeClient& guest = Connect();
    int left = 0;
    server->Transact([&](World& world) {
        world.Listen<PlayerLeft>([&](World&, const PlayerLeft&) { ++left; });
        // Pushed to the player and not to a connection, so both of the player's connections get it
        // and the guest gets nothing.
        world.post.Push(first.id, "news");
    });
    EXPECT_THAT(first.TakeNames(), ElementsAre("news"));
    EXPECT_THAT(second.TakeNames(), ElementsAre("news"));
    EXPECT_THAT(guest.TakeNames(), IsEmpty());

    // The guest has no player, so closing it must not count as one leaving; nor must the first of
    // two connections.
    guest.Disconnect();
    first.Disconnect();
    EXPECT_EQ(left, 0);
    second.Disconnect();
    EXPECT_EQ(left, 1);
}

// Waits on the real clock, not the fixture's. It sends the event once the link reports that it is
// connected and returns the first message that arrives, whatever its name, so it suits a fresh
// link with one question. Without an answer in 30 seconds it throws.
Json AskOverSocket(net::EventLink& link, const std::string& event) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        for (const net::LinkEvent& happened : link.Poll()) {
            if (happened.kind == net::LinkEvent::Kind::Connected) link.Emit(event);
            if (happened.kind == net::LinkEvent::Kind::Message) return happened.payload;
        }
        std::this_thread::yield();
    }
    throw std::runtime_error("no answer to " + event);
}

TEST_F(ServerCore, TheGamesOwnHostKeepsItsPortUnlessThatIsTaken) {
    // In the lines below the returned host is a temporary that closes at the end of its statement,
    // so its port is free again for the next one.
    const auto open = [&] { return HostForGame(scratch / "own", options.assetsFolder, options.log); };
    const int first = open()->Port();
    EXPECT_EQ(open()->Port(), first);

    // Lives to the end of the test and holds the port, so the game's host has to settle for
    // another.
    const Host squatter({.assetsFolder = options.assetsFolder}, "127.0.0.1", first);
    EXPECT_NE(open()->Port(), first);
}

TEST_F(ServerCore, TheGamesOwnDataFolderIsReadWithoutAChangeAndNamedInFailures) {
    const auto folder = scratch / "own";
    const auto database = GameDatabase(folder);
    // With no file yet, the questions must get an answer without creating one.
    EXPECT_TRUE(GameDatabaseLost(folder));
    EXPECT_FALSE(GameServerKnows(folder, "A"));
    EXPECT_FALSE(std::filesystem::exists(database));
    std::string id;
    {
        GameServer server({.dataFolder = folder, .assetsFolder = options.assetsFolder});
        // The block closes this server, so its file is complete before the host opens the folder.
        id = CreateBeginner(server, "Sardar");
    }
    const int port = HostForGame(folder, options.assetsFolder, options.log)->Port();
    EXPECT_EQ(LastGameServerAddress(folder), fmt::format("127.0.0.1:{}", port));
    EXPECT_FALSE(GameDatabaseLost(folder));
    EXPECT_TRUE(GameServerKnows(folder, id));
    // An id that merely begins like a known one doesn't count.
    EXPECT_FALSE(GameServerKnows(folder, id + "0"));

    // Opening with `trunc` empties the file. An empty database counts as lost, just like a missing
    // one.
    std::ofstream(database, std::ios::trunc).flush();
    EXPECT_TRUE(GameDatabaseLost(folder));
    std::ofstream(database) << "not a database";
    // Foreign content is not reported as lost. Opening it fails instead, with a message that names
    // the path.
    EXPECT_FALSE(GameDatabaseLost(folder));
    EXPECT_THAT([&] { Database{database}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(database.string())));
}

TEST_F(ServerCore, AHostServesTheBundlesThatItLists) {
    std::filesystem::create_directories(scratch / "served/bundles");
    std::filesystem::copy(options.assetsFolder / "tables", scratch / "tables");
    std::ofstream(scratch / "served/bundles/avatars") << "123456789";
    Host host{{.assetsFolder = scratch}};
    host.Start();

    const auto link = net::OpenSocket("ws://" + host.Address() + "/socket.io/?EIO=4&transport=websocket");
    const Json answer = AskOverSocket(*link, "GetDownloadableAssets");

    // The answer maps an address to its bundles, and the download below goes to that very address,
    // so the list and the files served can't drift apart.
    const auto& [address, bundles] = answer["data"].Members().at(0);
    // The number is the CRC-32 of the bundle's bytes; 0xCBF43926 is the standard check value for
    // the text "123456789", which is why the file holds that.
    EXPECT_EQ(bundles, (Json{{"avatars", 0xCBF43926}}));
    auto download = net::HttpRequest::Get(address + "/avatars");
    download.Wait();
    EXPECT_EQ(download.Body(), "123456789");
}

}  // namespace
}  // namespace server
