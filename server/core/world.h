#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "server/core/database.h"
#include "server/core/dice.h"
#include "server/core/post.h"
#include "server/options.h"
#include "server/players/players.h"
#include "server/tables/tables.h"

namespace server {

// Thrown at a request that no honest client sends and that has no refusal on the wire. Like a malformed payload, it
// is logged as a warning and changes nothing. Never put a player id in the reason: it is the login credential.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything the message families share: the tables, the database, the players, the clock and the way out.
class World {
public:
    explicit World(Options settings);

    Options options;

private:
    struct HeldLines;
    const std::shared_ptr<HeldLines> held_;

public:
    // Made before the other parts, so that each can be given it. What it is told of players and battles during a
    // transaction waits for the commit, and a rollback takes it back; warnings and errors go out at once.
    const net::Journal journal;
    const Tables tables;
    Database db;
    Players players;
    Dice dice;
    Post post;

    // Stands still during a transaction.
    Time Now() const { return now_; }

    // What a family keeps in memory only, such as a queue or the running battles: one T per server, made at first
    // use. A rollback does not undo changes to it, so read and check the whole payload first.
    template <typename T>
    T& Memory() {
        auto& kept = memory_[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }

    // Tells every family that listens for this kind of event (see events.h), inside the running transaction.
    template <typename Event>
    void Announce(const Event& event) {
        for (const auto& listener : listeners_[typeid(Event)]) listener(&event);
    }

    template <typename Event>
    void Listen(std::function<void(World&, const Event&)> listener) {
        listeners_[typeid(Event)].push_back(
            [this, listener](const void* event) { listener(*this, *static_cast<const Event*>(event)); });
    }

    // Does the work, stores the players it changed, commits, and only then sends what it posted. When the work
    // throws, none of that happens and the exception passes on. Transactions do not nest.
    void Transact(const std::function<void()>& work);
    // Runs `then` once the running transaction has been committed and what it told the journal has gone out; a
    // rollback drops it with the lines.
    void OnceTold(std::function<void()> then);

private:
    Time ReadClock() const;

    Time now_;
    std::map<std::type_index, std::shared_ptr<void>> memory_;
    std::map<std::type_index, std::vector<std::function<void(const void*)>>> listeners_;
};

}  // namespace server
