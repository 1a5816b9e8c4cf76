#pragma once

#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "tools/harness/harness.h"

// Somebody else on the harness's server: a veteran on a connection of their own, played by requests.
class SecondPlayer final : public net::Connection {
public:
    SecondPlayer(Harness& game, const std::string& name)
        : server_(game.server()), id_(server::CreateVeteran(server_, name)) {
        server_.Connected(*this, {{"PlayerId", id_}});
    }
    ~SecondPlayer() override { server_.Disconnected(*this); }

    // Gives the last thing that the server said to it; null for silence.
    Json Send(const std::string& event, const Json& payload = {}) {
        const std::size_t before = received.size();
        server_.Received(*this, event, payload);
        return received.size() > before ? received.back().payload : Json();
    }
    void Say(const std::string& line) { Send("ClanMessage", {{"Message", line}, {"Id", "1"}}); }
    server::Player State() const { return server_.PlayerState(id_); }
    std::vector<int> Deck() const { return {State().ammo.begin()->first}; }

    std::vector<WireMessage> received;

private:
    void Emit(std::string_view name, const Json& payload) override { received.push_back({std::string(name), payload}); }
    void Close() override {}

    server::GameServer& server_;
    std::string id_;
};
