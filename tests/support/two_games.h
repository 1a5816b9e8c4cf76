#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "net/event_link.h"
#include "tests/support/child_process.h"
#include "tools/harness/harness.h"

// `craterline-server` on the loopback interface: by default at 127.0.0.1, on a free port. What it writes on standard
// error goes to the test's, or to the file of the journal when one is named.
class ServerProcess final : public ChildProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder, const std::string& listen = "127.0.0.1",
                           int port = 0, const std::filesystem::path& journal = {});

    int Port() const { return std::stoi(address.substr(address.rfind(':') + 1)); }

    std::string address;  // HOST:PORT
};

// One player's connection to a server, without a game around it, connected once it is made: the id goes with the
// address, as the game sends it; none for a new player. `ended` says whether what serves it has ended.
class PlayerLink {
public:
    PlayerLink(const std::string& address, std::function<bool()> ended, const std::string& playerId = {});
    // To the server program.
    PlayerLink(const ServerProcess& server, const std::string& playerId = {});

    void Emit(std::string_view event, const Json& payload = Json::Object()) { link_->Emit(event, payload); }
    // Polls until an event of this name has come, and gives what came with it, or nothing once the patience has run
    // out; what came before it is passed over. Throws when the server has ended.
    std::optional<Json> Await(const std::string& event, std::chrono::steady_clock::duration patience =
                                                            std::chrono::steady_clock::duration::max());

private:
    static constexpr const char* kConnected = "(connected)";

    std::function<bool()> ended_;
    std::unique_ptr<net::EventLink> link_;
    std::deque<net::LinkEvent> unread_;
};

// One of two games that play together, in real time and over a real socket.
class OnlineGame final : public Harness {
public:
    OnlineGame(const std::string& serverAddress, const std::string& playerId, bool isFirst, ProcessLine other);

    // Hands the other game a note of one line, and runs on until it has that game's note in return. With no note it
    // only waits for the other to get as far. Throws when the other has ended.
    std::string Swap(const std::string& note = {});
    // Ends the second game's process on the spot, as a crash or an empty battery would.
    [[noreturn]] void Vanish();

    const bool isFirst;

private:
    ProcessLine other_;
};

// Two players with a game process each, and `craterline-server` between them on the loopback interface. The first game
// runs in the test's own process. A failed expectation or a logged error in either game fails the test.
class TwoGames {
public:
    using Role = std::function<void(OnlineGame&)>;
    // Makes the two accounts, and anything else that the server is to start with. Gives the players' ids.
    using Accounts = std::function<std::array<std::string, 2>(server::GameServer&)>;

    explicit TwoGames(const Accounts& makeAccounts);

    // Signs both in, and has each play its role from the main menu on.
    void Play(const Role& first, const Role& second);
    void Play(const Role& both) { Play(both, both); }

private:
    void Run(const Role& role, bool isFirst, ProcessLine other) const;

    TempFolder serverData_;
    std::array<std::string, 2> playerIds_;
    ServerProcess server_;
};
