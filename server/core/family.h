#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/json.h"
#include "server/core/events.h"
#include "server/core/stored_tables.h"
#include "server/core/world.h"

namespace server {

// One event from a client that may have no account.
struct GuestRequest {
    World& world;
    Client& client;
    const Json& payload;

    // Goes out after the commit, in the order of the calls.
    void Reply(std::string_view event, Json answer = Json::Object()) const {
        world.post.Send(client, event, std::move(answer));
    }
    void Reply(std::shared_ptr<const net::WrittenEvent> answer) const { world.post.Send(client, std::move(answer)); }
};

// One event from a logged-in player. What the handler changes in `player` is stored when it returns.
struct Request : GuestRequest {
    Player& player;
};

// Where a family of messages signs up its tables, handlers and listeners; see server/families.cpp for the list and
// server/inbox/ for a small example. Every handler and every tick runs in a transaction of its own: a throw undoes
// it and sends nothing.
class Family {
public:
    using Handler = std::function<void(const Request&)>;
    using GuestHandler = std::function<void(const GuestRequest&)>;
    using Work = std::function<void(World&)>;

    // What all families together have signed up.
    struct Routes {
        std::map<std::string, GuestHandler, std::less<>> handlers;
        Layout layout;
        std::vector<Work> starts;
        std::vector<Work> ticks;
    };

    Family(World& world, Routes& routes) : world_(world), routes_(routes) {}

    // Made in a new file, and checked whole at every start. A table or a column that a file made earlier lacks is
    // damage: give the new one a step of its own that adds it to such files.
    void Table(StoredTable table);
    // Anything else that the tables need, such as an index. Run at every start once the file is found sound, so
    // write "IF NOT EXISTS".
    void Schema(const std::string& sql);

    void On(const std::string& event, Handler handler);
    void OnGuest(const std::string& event, GuestHandler handler);

    // Once every family has its schema.
    void AtStart(Work work);
    // Many times a second: keep it cheap.
    void EveryTick(Work work);

    template <typename Event>
    void When(std::function<void(World&, const Event&)> listener) {
        world_.Listen<Event>(std::move(listener));
    }

private:
    World& world_;
    Routes& routes_;
};

// Tells a banned player so. False when the player is free to play.
bool TurnAwayBanned(const GuestRequest& request, const Player& player);

}  // namespace server
