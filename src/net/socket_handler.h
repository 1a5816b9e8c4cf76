#pragma once

#include <string>
#include <string_view>

#include "net/json.h"
#include "net/packet.h"
#include "net/url.h"

namespace net {

// One client, as the server sees it. It stays valid from `Connected` until `Disconnected` returns.
class Connection {
public:
    virtual ~Connection() = default;

    // A null payload sends the name alone.
    virtual void Emit(std::string_view name, const Json& payload = {}) = 0;
    // The same, for a client that takes the frame as it is.
    virtual void EmitWritten(const WrittenEvent& event) { Emit(event.name, event.payload); }
    // Hangs up once what was emitted has gone out. `Disconnected` follows later, never from inside this call.
    virtual void Close() = 0;
    // Where the client is, such as "127.0.0.1"; empty for one inside this process.
    virtual std::string Address() const { return {}; }
    // Why the server let the client go, once it has: empty when the client left, or the server hung up in good order.
    virtual std::string WhyDropped() const { return {}; }
};

// The game server behind a transport. Every call comes from one thread.
class SocketHandler {
public:
    virtual ~SocketHandler() = default;

    virtual void Connected(Connection& connection, const Query& query) = 0;
    virtual void Received(Connection& connection, const std::string& event, const Json& payload) = 0;
    virtual void Disconnected(Connection& connection) = 0;
    virtual void Tick() = 0;
    // The server stops of its own accord. Every connection is disconnected next, though none of the clients has left.
    virtual void Stopping() {}
};

}  // namespace net
