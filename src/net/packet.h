#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/json.h"

namespace net {

// One WebSocket frame of Engine.IO 4 and the Socket.IO layer on top of it. Only the main namespace is spoken, as text,
// and nothing is acknowledged.
struct Packet {
    enum class Type { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, Refused };

    Type type;
    Json data = {};
    std::string name = {};  // of an event

    std::string Encode() const;
    // The same for an event, from a payload held elsewhere.
    static std::string EncodeEvent(std::string_view name, const Json& data);
    // None for a malformed frame.
    static std::optional<Packet> Decode(std::string_view frame);
};

// An event that goes out as it is to many clients, such as a table that stays as it was read: its frame is written
// once.
struct WrittenEvent {
    WrittenEvent(std::string name, Json payload);

    const std::string name;
    const Json payload;
    const std::string frame;  // as a socket sends it
};

}  // namespace net
