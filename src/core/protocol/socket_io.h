#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "net/event_link.h"

// The connection of one sign-in. Once opened it connects and reconnects by itself, and once a frame it hands the
// events that have arrived to their handlers.
class SocketIO final : public Component {
public:
    using Handler = std::function<void(const Json&)>;

    // The address is never logged: it carries the player id.
    void Connect(const std::string& address);
    // Nothing more is sent or handed over.
    void Close();
    bool IsConnected() const;

    // Lost while the connection is down. A null payload sends the name alone.
    void Emit(std::string_view event, const Json& payload = {});
    // An event has one handler. Whatever it throws is logged and ends only that event.
    void On(std::string_view event, Handler handler);
    const auto& handlers() const { return handlers_; }

private:
    void FrameStep() override;
    void Destroyed() override { Close(); }

    std::unique_ptr<net::EventLink> link_;
    std::map<std::string, Handler, std::less<>> handlers_;
};
