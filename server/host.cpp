/*
 * Puts the game server behind a socket, and holds what the server inside the game needs around
 * that: the port of its last run, kept in a file of the data folder, and a few looks into that
 * folder which need no running server. HostForGame reads the old port, tries it, falls back to a
 * free one and writes down the port it got, which LastGameServerAddress later reads.
 */
#include "server/host.h"

#include <fmt/core.h>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "server/core/files.h"

namespace server {
namespace {

std::string HostAndPort(const std::string& host, int port) {
    // A colon occurs only in an IPv6 address, which needs brackets to be told from the port: "::1"
    // and 3000 give "[::1]:3000".
    const bool ipv6 = host.find(':') != std::string::npos;
    return ipv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

constexpr const char* kLoopback = "127.0.0.1";

std::uint16_t LastPort(const std::filesystem::path& portFile) {
    // Stays 0 when the file is missing or does not begin with a number. As a port to listen on, 0
    // means any free one.
    std::uint16_t lastPort = 0;
    std::ifstream(portFile) >> lastPort;
    return lastPort;
}

Options ReachableAt(Options options, const std::string& address) {
    if (options.publicAddress.empty()) options.publicAddress = "http://" + address;
    return options;
}

}  // namespace

// The members are built in the order of their declaration, and each needs the one before: port 0
// becomes a real number only once the socket listens, the address contains that number, and the
// game server may take the address as its public one. The options are moved last, after the socket
// has taken its folder and log from them.
Host::Host(Options options, const std::string& listenAddress, int port, const LinkTimes& times)
    : socket_({.host = listenAddress,
               .port = port,
               .servedFolder = options.assetsFolder / "served",
               .pingInterval = times.pingInterval,
               .pingTimeout = times.pingTimeout,
               .journal = net::Journal(options.log)}),
      address_(HostAndPort(listenAddress, socket_.Port())),
      game_(ReachableAt(std::move(options), address_)) {}

Host::~Host() {
    socket_.Stop();  // its thread uses the game server, which is destroyed first
}

void Host::Start() {
    socket_.Start(game_);
}

void Host::Stop() {
    socket_.Stop();
}

void Host::Run() {
    socket_.Run(game_);
}

std::unique_ptr<Host> HostForGame(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder,
                                  net::Journal::Sink log) {
    const Options options{
        .dataFolder = dataFolder, .assetsFolder = assetsFolder, .insideGame = true, .log = std::move(log)};
    const auto portFile = dataFolder / "port";
    const std::uint16_t lastPort = LastPort(portFile);

    std::unique_ptr<Host> host;
    try {
        // The options are copied, not moved, as the second try and the journal below still need
        // them.
        host = std::make_unique<Host>(options, kLoopback, lastPort);
    } catch (const std::runtime_error&) {
        host = std::make_unique<Host>(options);  // any other trouble shows again here
    }
    if (!(std::ofstream(portFile) << host->Port() << '\n')) {
        // The next start takes another port, and the device fetches the tables anew.
        net::Journal(options.log).Error("cannot write {}: {}", portFile.string(), std::strerror(errno));
    }
    return host;
}

std::filesystem::path GameDatabase(const std::filesystem::path& dataFolder) {
    return dataFolder / "server.sqlite";
}

// Lost when neither the file nor its log holds a byte. A folder in its place is no database, and says so at the start.
bool GameDatabaseLost(const std::filesystem::path& dataFolder) {
    const auto file = GameDatabase(dataFolder);
    // SQLite's write-ahead log can hold committed data that has not reached the main file yet, so
    // an empty main file alone does not mean a loss.
    return HoldsNothing(file) && HoldsNothing(file.string() + "-wal");
}

std::string LastGameServerAddress(const std::filesystem::path& dataFolder) {
    const std::uint16_t port = LastPort(dataFolder / "port");
    return port == 0 ? "" : HostAndPort(kLoopback, port);
}

bool GameServerKnows(const std::filesystem::path& dataFolder, const std::string& playerId) {
    sqlite3* opened = nullptr;
    const auto file = GameDatabase(dataFolder).string();
    // Read-only and without the create flag, so a missing file makes the open fail instead of
    // leaving a new database behind.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite may hand out a handle even when the open fails, and it has to be closed as well.
    // Declared before the query, it is closed after the statement is finalized, as sqlite3_close
    // demands.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (result != SQLITE_OK ||
        sqlite3_prepare_v2(opened, "SELECT 1 FROM players WHERE id = ?", -1, &prepared, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query(prepared, sqlite3_finalize);
    sqlite3_bind_text(prepared, 1, playerId.c_str(), static_cast<int>(playerId.size()), SQLITE_TRANSIENT);
    return sqlite3_step(prepared) == SQLITE_ROW;
}

}  // namespace server
