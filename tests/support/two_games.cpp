/*
 * Sets up a server process and two games that play through it, the second in a child process. The
 * accounts are stored first, by a server inside the test, in the folder that the server process
 * then opens. Each game signs in and plays its role, and the two keep in step by swapping lines.
 * Failures in the child come back through its exit code.
 */
#include "tests/support/two_games.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "core/state/game_settings.h"
#include "core/state/player_pref_keys.h"
#include "engine/core/files.h"
#include "platform/services.h"
#include "server/game_server.h"

namespace {

constexpr float kSwapPatience = 120;

// The server in here is gone by the time this returns, so the folder is free for the server
// process that is started on it next.
std::array<std::string, 2> StoreAccounts(const TwoGames::Accounts& makeAccounts, const std::filesystem::path& folder) {
    server::GameServer server({.dataFolder = folder, .assetsFolder = AssetPath()});
    return makeAccounts(server);
}

std::vector<std::string> ServerCommand(const std::filesystem::path& folder, const std::string& listen, int port) {
    // The server program has to lie beside the test's own: /build/tests gives
    // /build/craterline-server.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("craterline-server");
    return {program, "--listen", listen, "--port", std::to_string(port), "--data-dir", folder};
}

int ExitCode() {
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::string& listen, int port,
                             const std::filesystem::path& journal)
    : ChildProcess(ServerCommand(dataFolder, listen, port), journal) {
    const auto greeting = line().ReadLine();  // "listening on HOST:PORT"
    if (!greeting) throw std::runtime_error("craterline-server did not start");
    address = greeting->substr(greeting->rfind(' ') + 1);
}

PlayerLink::PlayerLink(const std::string& address, std::function<bool()> ended, const std::string& playerId)
    : ended_(std::move(ended)),
      link_(net::OpenLink(fmt::format("ws://{}/socket.io/?EIO=4&transport=websocket{}", address,
                                      playerId.empty() ? "" : "&PlayerId=" + playerId))) {
    Await(kConnected);
}

PlayerLink::PlayerLink(const ServerProcess& server, const std::string& playerId)
    : PlayerLink(
          server.address, [&server] { return server.line().HasNews(); }, playerId) {}

// Events after the match stay in `unread_` for the next call. If A, B and C arrive while B is
// awaited, A is dropped, B's payload is returned and C is kept.
std::optional<Json> PlayerLink::Await(const std::string& event, std::chrono::steady_clock::duration patience) {
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < patience) {
        if (ended_()) throw std::runtime_error("the server ended by itself");
        std::ranges::move(link_->Poll(), std::back_inserter(unread_));
        while (!unread_.empty()) {
            const net::LinkEvent arrived = std::move(unread_.front());
            unread_.pop_front();
            const bool connected = arrived.kind == net::LinkEvent::Kind::Connected;
            // The making of the connection is told by its kind and not by a name, so `kConnected`
            // stands in for one.
            if ((connected ? kConnected : arrived.name) == event) return arrived.payload;
        }
        std::this_thread::yield();
    }
    return std::nullopt;
}

OnlineGame::OnlineGame(const std::string& serverAddress, const std::string& playerId, bool isFirst, ProcessLine other)
    : Harness({.game = {.server = serverAddress}, .seed = isFirst ? 1u : 2u}), isFirst(isFirst), other_(other) {
    platform::Settings& stored = platform::Device().settings;
    stored.SetString(PlayerPrefKeys::PlayerId, playerId);
    // So that the menu opens without news.
    stored.SetInt(PlayerPrefKeys::LastVersionCode, GameSettings{}.MajorVersion);
    stored.SetInt(PlayerPrefKeys::MaxArena, std::numeric_limits<int>::max());
}

std::string OnlineGame::Swap(const std::string& note) {
    other_.WriteLine(note);
    // WaitFor keeps this game running meanwhile. Both a wait that runs out and a line without an
    // answer end in the throw below.
    const auto answer = WaitFor([this] { return other_.HasNews(); }, kSwapPatience) ? other_.ReadLine() : std::nullopt;
    if (!answer) throw std::runtime_error("the other game did not get this far");
    return *answer;
}

void OnlineGame::Vanish() {
    if (isFirst) throw std::logic_error("the first game's process is the test itself");
    // _Exit neither flushes the streams nor runs destructors, so the output and the data folder
    // are seen to by hand. The exit code still reports the failures so far.
    std::fflush(nullptr);
    std::filesystem::remove_all(DataFolder());
    std::_Exit(ExitCode());
}

// Members are made in the order of their declaration: the folder, then the accounts in it, then
// the server that reads them.
TwoGames::TwoGames(const Accounts& makeAccounts)
    : playerIds_(StoreAccounts(makeAccounts, serverData_.Path())), server_(serverData_.Path()) {}

void TwoGames::Play(const Role& first, const Role& second) {
    ChildProcess secondGame([&](ProcessLine firstGame) {
        Run(second, false, firstGame);
        return ExitCode();
    });
    // Runs here while the child plays the second role; the child's result is asked for only
    // afterwards.
    Run(first, true, secondGame.line());
    EXPECT_TRUE(secondGame.Succeeds()) << "the second game failed";
}

void TwoGames::Run(const Role& role, bool isFirst, ProcessLine other) const {
    SCOPED_TRACE(isFirst ? "the first game" : "the second game");
    try {
        OnlineGame game(server_.address, playerIds_[isFirst ? 0 : 1], isFirst, other);
        game.SignIn();
        role(game);
    } catch (const std::exception& error) {
        // An exception becomes a failure here, so that the line below is still reached and, in the
        // child, the exit code shows it.
        ADD_FAILURE() << error.what();
    }
    shutdown(other.Socket(), SHUT_WR);  // or the other game would go on waiting for a note
}
