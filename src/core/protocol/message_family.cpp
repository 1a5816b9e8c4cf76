/*
 * Passes requests to the shared socket and attaches handlers to it. Sending copes with a missing
 * socket, but OnEvent uses it unchecked, so it must be set before events are registered.
 */
#include "core/protocol/message_family.h"

#include "core/protocol/socket_io.h"

bool MessageFamily::IsConnected() const {
    return socket && socket->IsConnected();
}

bool MessageFamily::Emit(std::string_view event) {
    return Emit(event, Json());
}

bool MessageFamily::Emit(std::string_view event, const Json& payload) {
    if (socket) socket->Emit(event, payload);
    return true;
}

void MessageFamily::OnEvent(std::string_view event, Handler handler) {
    socket->On(event, std::move(handler));
}

void MessageFamily::On(std::string_view event, Callback<>& callback) {
    // The field is captured by reference, so a listener bound after registration is still reached.
    OnEvent(event, [&callback](const Json&) { callback(); });
}
