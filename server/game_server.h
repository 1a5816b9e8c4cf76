#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/socket_handler.h"
#include "server/options.h"
#include "server/players/player.h"

namespace server {

class World;
struct Client;

// The whole game server but for its transport: a Host puts it behind a socket, a test calls it directly. It is not
// thread-safe. The constructor throws when the tables or the database cannot be read.
class GameServer final : public net::SocketHandler {
public:
    explicit GameServer(Options options);
    ~GameServer() override;

    void Connected(net::Connection& connection, const net::Query& query) override;
    void Received(net::Connection& connection, const std::string& event, const Json& payload) override;
    void Disconnected(net::Connection& connection) override;
    void Tick() override;
    // The connections that close from now on are cut by the server's own stop: nobody has left a battle by them.
    void Stopping() override;

    // Can be changed while the server runs: maintenance, the major version, the premium pass.
    Options& Settings();

    // A copy of an account as it is stored. Throws for an unknown id.
    Player PlayerState(const std::string& playerId);
    void EditPlayer(const std::string& playerId, const std::function<void(Player&)>& edit);
    // Any other work, in a transaction of its own. A throw undoes it and passes on.
    void Transact(const std::function<void(World&)>& work);

private:
    struct Parts;

    void Attempt(const std::string& what, const std::function<void(World&)>& work);
    void LogDrop(const Client& client, const std::string& why);

    std::unique_ptr<Parts> parts_;
};

}  // namespace server
