#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "server/core/world.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"

namespace server {

using namespace std::chrono_literals;

// A client without a socket: it calls the server directly and keeps what it is sent.
class FakeClient final : public net::Connection {
public:
    struct Event {
        std::string name;
        Json payload;
    };

    // An empty id connects as a guest, and an empty address from inside this process.
    FakeClient(GameServer& server, std::string playerId, std::string address = {});

    void Send(const std::string& event, const Json& payload = {});
    // Sends, and takes the answer.
    Json Ask(const std::string& event, const Json& payload, const std::string& answer);
    Json Details() { return Ask("GetPlayerDetails", {}, "getPlayerDetailsComplete"); }

    // Removes the oldest received event of this name and returns its payload. Throws when there is none.
    Json Take(const std::string& event);
    // Removes all that was received, and returns the names.
    std::vector<std::string> TakeNames();

    Player State() const { return server_.PlayerState(id); }
    void Edit(const std::function<void(Player&)>& edit) const { server_.EditPlayer(id, edit); }
    void Disconnect() { server_.Disconnected(*this); }

    const std::string id;
    std::vector<Event> received;

private:
    void Emit(std::string_view name, const Json& payload) override;
    void Close() override {}
    std::string Address() const override { return address_; }

    GameServer& server_;
    std::string address_;
};

// A server with the real tables, on a clock that only the test moves. A logged error fails the test, and so does a
// warning that the test has not taken; the lines that tell what players and battles do are let pass.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    FakeClient& Connect(const std::string& playerId = "");
    FakeClient& ConnectFrom(const std::string& address);  // as a guest
    FakeClient& Beginner(const std::string& name = "Rookie") { return Connect(CreateBeginner(*server, name)); }
    FakeClient& Veteran(const std::string& name = "Veteran") { return Connect(CreateVeteran(*server, name)); }

    // Moves the clock, then ticks once.
    void Advance(Duration time);
    // Starts the server anew with `options`; its clients are gone. Accounts survive only in a data folder.
    void Restart();
    void RestartOnDisk();
    std::vector<std::string> TakeWarnings();
    // What the server told of players and battles since the last call, as "info: ..." and "notice: ...".
    std::vector<std::string> TakeTold();

    const Tables& tables;
    const std::filesystem::path scratch;                                   // removed after the test
    Time now = std::chrono::sys_days{std::chrono::March / 2 / 2026} + 9h;  // a Monday morning
    Options options;
    std::optional<GameServer> server;

private:
    std::list<FakeClient> clients_;
    std::vector<std::string> warnings_;
    std::vector<std::string> told_;
};

}  // namespace server
