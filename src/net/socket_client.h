#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "net/event_link.h"

namespace net {

struct ClientOptions {
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds reconnectDelay{1'000};
    std::size_t maxFrameBytes = 16 << 20;
};

// The real link: Socket.IO over a plain WebSocket, on a thread of its own.
std::unique_ptr<EventLink> OpenSocket(const std::string& address, const ClientOptions& options = {});

}  // namespace net
