#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"

namespace net {

// Something that happened on a link since it was last polled.
struct LinkEvent {
    enum class Kind { Connected, Disconnected, Message };

    Kind kind = Kind::Message;
    std::string name = {};
    Json payload = {};  // null when the event carries no data
};

// The game's end of the line to its server. It connects by itself, and again after a loss, until it is closed or
// destroyed. All calls come from one thread.
class EventLink {
public:
    virtual ~EventLink() = default;

    virtual bool IsConnected() const = 0;
    // A null payload sends the name alone. While disconnected the event is lost.
    virtual void Emit(std::string_view name, const Json& payload = {}) = 0;
    // Hands over, in order, what has arrived since the last call. Call it once a frame.
    virtual std::vector<LinkEvent> Poll() = 0;
    // Ends the link for good: nothing more is sent or handed over.
    virtual void Close() = 0;
};

using LinkFactory = std::function<std::unique_ptr<EventLink>(const std::string& address)>;

// Opens a link to "ws://host:port/socket.io/?EIO=4&transport=websocket...". A bad address never connects.
std::unique_ptr<EventLink> OpenLink(const std::string& address);

// Replaces what OpenLink makes, for the whole process. An empty factory brings the real socket back.
void SetLinkFactory(LinkFactory factory);

}  // namespace net
