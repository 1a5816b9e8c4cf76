#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"
#include "net/socket_handler.h"

namespace server {

// One connected client.
struct Client {
    net::Connection* connection = nullptr;
    std::string playerId;          // whom it says it is; empty until it has said so (Post::Identify)
    std::string address;           // where it is; empty inside this process
    bool signInTold = false;       // the journal has been told how its sign-in went
    bool nameRefusalTold = false;  // the journal has been told that its sign-up's name was refused

    // " from 127.0.0.1", for a line of the journal; nothing inside this process.
    std::string From() const { return address.empty() ? "" : " from " + address; }
};

// Knows who is connected, and holds what is sent to them until the running transaction has been committed.
class Post {
public:
    // To every connection of the player. Nothing is kept for one who is away.
    void Push(const std::string& playerId, std::string_view event, const Json& payload = Json::Object());
    void Send(const Client& client, std::string_view event, Json payload);
    void Send(const Client& client, std::shared_ptr<const net::WrittenEvent> event);
    bool IsOnline(const std::string& playerId) const;

    Client& Admit(net::Connection& connection);
    Client& ClientOf(net::Connection& connection);
    // Says whom the client's connection serves from now on.
    void Identify(Client& client, const std::string& playerId);
    void Forget(net::Connection& connection);

    void Deliver();
    void Discard();

private:
    struct Letter {
        net::Connection* connection;
        std::string event;
        Json payload;
        std::shared_ptr<const net::WrittenEvent> written = nullptr;  // instead of the two before
    };

    void Unlist(const Client& client);

    std::map<net::Connection*, Client> clients_;
    // The connections of each player: a battle or a clan tells its players often, with thousands connected.
    std::multimap<std::string, net::Connection*, std::less<>> byPlayer_;
    std::vector<Letter> waiting_;
};

}  // namespace server
