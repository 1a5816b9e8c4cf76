#include "server/core/post.h"

#include <algorithm>
#include <utility>

namespace server {

void Post::Push(const std::string& playerId, std::string_view event, const Json& payload) {
    if (playerId.empty()) return;
    for (const auto& [connection, client] : clients_) {
        if (client.playerId == playerId) Send(client, event, payload);
    }
}

void Post::Send(const Client& client, std::string_view event, Json payload) {
    waiting_.push_back({client.connection, std::string(event), std::move(payload)});
}

bool Post::IsOnline(const std::string& playerId) const {
    return !playerId.empty() &&
           std::ranges::any_of(clients_, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

Client& Post::Admit(net::Connection& connection) {
    return clients_[&connection] = {&connection, "", connection.Address()};
}

Client& Post::ClientOf(net::Connection& connection) {
    return clients_.at(&connection);
}

void Post::Forget(net::Connection& connection) {
    clients_.erase(&connection);
}

void Post::Deliver() {
    for (const Letter& letter : std::exchange(waiting_, {})) letter.connection->Emit(letter.event, letter.payload);
}

void Post::Discard() {
    waiting_.clear();
}

}  // namespace server
