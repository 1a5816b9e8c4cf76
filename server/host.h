#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "net/socket_server.h"
#include "server/game_server.h"

namespace server {

// How long a client may keep silent before it is pinged, and then how long it may keep its pong while it takes in
// nothing of what it is sent.
struct LinkTimes {
    std::chrono::milliseconds pingInterval = net::ServerOptions{}.pingInterval;
    std::chrono::milliseconds pingTimeout = net::ServerOptions{}.pingTimeout;
};

// A game server on a port, which also serves <assets>/served over HTTP. It listens from its construction on, and
// throws when it cannot.
class Host {
public:
    // Port 0 takes a free one. Options without a public address get the one listened on.
    explicit Host(Options options, const std::string& listenAddress = "127.0.0.1", int port = 0,
                  const LinkTimes& times = {});
    ~Host();

    // "127.0.0.1:3000"
    const std::string& Address() const { return address_; }

    int Port() const { return socket_.Port(); }

    // Serves on a thread of its own until Stop, or until the host is destroyed.
    void Start();
    // Tells the game server that it stops of its own accord, then hangs up on every client: a player cut off by
    // it has not left.
    void Stop();
    // Serves on this thread until SIGINT or SIGTERM.
    void Run();

private:
    net::SocketServer socket_;
    std::string address_;
    GameServer game_;
};

// The server inside the game. Its address is part of the tables' version, so it keeps to the port of its last run, and
// the device's copy of the tables stays good; when that port is taken it moves to a free one. Its journal goes to
// `log`.
std::unique_ptr<Host> HostForGame(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder,
                                  net::Journal::Sink log);

// What the data folder of the server inside the game tells before that server starts, read without a change to it.
std::filesystem::path GameDatabase(const std::filesystem::path& dataFolder);
// Gone, or empty: a start would make a new database.
bool GameDatabaseLost(const std::filesystem::path& dataFolder);
// Whether the database has the account of that id.
bool GameServerKnows(const std::filesystem::path& dataFolder, const std::string& playerId);
// "127.0.0.1:PORT" of its last run; "" when it never ran.
std::string LastGameServerAddress(const std::filesystem::path& dataFolder);

}  // namespace server
