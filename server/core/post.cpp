/*
 * Queues events for connected clients and sends them when Deliver runs; Discard drops them
 * instead. Two maps share the connection pointer: one holds each client, the other lists
 * connections under a player id, so Push can reach several connections of one player. Admit,
 * Identify and Forget keep the two in step through Unlist.
 */
#include "server/core/post.h"

#include <algorithm>
#include <utility>

namespace server {

void Post::Push(const std::string& playerId, std::string_view event, const Json& payload) {
    if (playerId.empty()) return;
    const auto [first, last] = byPlayer_.equal_range(playerId);
    for (auto each = first; each != last; ++each) Send(clients_.at(each->second), event, payload);
}

void Post::Send(const Client& client, std::string_view event, Json payload) {
    waiting_.push_back({client.connection, std::string(event), std::move(payload)});
}

void Post::Send(const Client& client, std::shared_ptr<const net::WrittenEvent> event) {
    waiting_.push_back({client.connection, "", Json(), std::move(event)});
}

bool Post::IsOnline(const std::string& playerId) const {
    return !playerId.empty() && byPlayer_.contains(playerId);
}

Client& Post::Admit(net::Connection& connection) {
    if (const auto known = clients_.find(&connection); known != clients_.end()) Unlist(known->second);
    return clients_[&connection] = {&connection, "", connection.Address()};
}

Client& Post::ClientOf(net::Connection& connection) {
    return clients_.at(&connection);
}

void Post::Identify(Client& client, const std::string& playerId) {
    // Unlist finds the entry by the id the client still holds, so it must run before the new id is
    // stored.
    Unlist(client);
    client.playerId = playerId;
    if (!playerId.empty()) byPlayer_.emplace(playerId, client.connection);
}

void Post::Forget(net::Connection& connection) {
    if (const auto known = clients_.find(&connection); known != clients_.end()) Unlist(known->second);
    clients_.erase(&connection);
}

void Post::Unlist(const Client& client) {
    const auto [first, last] = byPlayer_.equal_range(client.playerId);
    // Of two connections under one id, only this client's entry goes; the other stays listed and
    // the player online.
    const auto listed = std::find_if(first, last, [&](const auto& entry) { return entry.second == client.connection; });
    if (listed != last) byPlayer_.erase(listed);
}

void Post::Deliver() {
    // The queue is emptied before sending, so a letter posted during delivery waits for the next
    // Deliver and does not disturb this loop.
    for (const Letter& letter : std::exchange(waiting_, {})) {
        letter.written ? letter.connection->EmitWritten(*letter.written)
                       : letter.connection->Emit(letter.event, letter.payload);
    }
}

void Post::Discard() {
    waiting_.clear();
}

}  // namespace server
