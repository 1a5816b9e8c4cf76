#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "net/journal.h"
#include "net/socket_handler.h"

namespace net {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                             // 0 takes a free one
    std::filesystem::path servedFolder = {};  // "/bundles/x" answers with <folder>/bundles/x; empty serves no files
    std::chrono::milliseconds tickInterval{50};
    std::chrono::milliseconds pingInterval{25'000};
    std::chrono::milliseconds pingTimeout{20'000};
    std::size_t maxPayload = 1'000'000;
    // A request, an answer or a socket's joining that moves no byte for this long is given up.
    std::chrono::milliseconds stallTimeout{10'000};
    // The game and its downloads need a few connections at once; two players on one machine, twice that.
    std::size_t connectionsPerAddress = 32;
    std::size_t connectionsInAll = 0;  // 0: as many as the file-handle limit leaves room for
    // What the answers waiting for one client may take: past a quarter of it, its requests wait; past all of it, it is
    // dropped. A client that is behind is dropped, too, once all of them together wait with more than the second.
    std::size_t outboxBytes = 1 << 20;
    std::size_t outboxBytesInAll = 64 << 20;
    // Requests wait their turn in one line for all clients, while pings go first. A request that waits longer than
    // this has the journal say that the server is behind, and say again once it has caught up.
    std::chrono::milliseconds behindAfter{100};
    // Told of each exception that escapes the handler, as an error; the server goes on.
    Journal journal = {};
};

// Socket.IO (Engine.IO 4 over WebSocket) and plain HTTP GET and HEAD of files, on one port. A client that sends a
// malformed or oversized frame loses its own connection and disturbs nobody else; one that opens too many, or stops
// reading, is held to its share.
class SocketServer {
public:
    // Listens at once, so the port is known before anything is served; throws std::runtime_error when it cannot.
    explicit SocketServer(ServerOptions options);
    ~SocketServer();

    int Port() const;

    // Serves on the calling thread until Stop, SIGINT or SIGTERM.
    void Run(SocketHandler& handler);
    // Serves on a thread of its own. The handler must live until Stop.
    void Start(SocketHandler& handler);
    // The same without Socket.IO.
    void StartFilesOnly();
    // Disconnects every client and waits for the thread of Start. Not to be called from the handler.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace net
