/*
 * Owns at most one link and, once a frame, hands the messages polled from it to handlers kept by
 * event name. The handlers outlive Close() and Connect(), so a new connection needs no new On().
 */
#include "core/protocol/socket_io.h"

#include "engine/core/log.h"

void SocketIO::Connect(const std::string& address) {
    Close();
    link_ = net::OpenLink(address);
}

void SocketIO::Close() {
    if (link_) link_->Close();
    link_.reset();
}

bool SocketIO::IsConnected() const {
    return link_ && link_->IsConnected();
}

void SocketIO::Emit(std::string_view event, const Json& payload) {
    if (link_) link_->Emit(event, payload);
}

void SocketIO::On(std::string_view event, Handler handler) {
    handlers_[std::string(event)] = std::move(handler);
}

void SocketIO::FrameStep() {
    if (!link_) return;
    for (const net::LinkEvent& event : link_->Poll()) {
        if (!link_) return;  // an earlier handler closed the socket
        const auto found = handlers_.find(event.name);
        if (event.kind != net::LinkEvent::Kind::Message || found == handlers_.end()) continue;
        // The handler is captured as a copy, so it may replace itself through On() while it runs.
        Log::Guard(event.name, [&event, handler = found->second] { handler(event.payload); });
    }
}
