/*
 * Routes what happens on a connection to the handlers that the families signed up. The constructor
 * fills the routes, takes on the database file with the layout they describe, and runs the start
 * work; after that, connection events, ticks and the stop come in through the SocketHandler
 * methods. Nearly all work on the world passes through Transact, which lets a throw out to its
 * caller. Attempt wraps it for work that nobody waits on, and turns a failure into a journal
 * entry, so that one bad message does not end the server.
 */
#include "server/game_server.h"

#include <fmt/core.h>

#include "server/core/family.h"
#include "server/families.h"

namespace server {

// The routes are declared after the world and so are destroyed before it: no handler outlives the
// world it works on.
struct GameServer::Parts {
    explicit Parts(Options options) : world(std::move(options)) {}

    World world;
    Family::Routes routes;
    bool stopping = false;
};

GameServer::GameServer(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    Family family{parts_->world, parts_->routes};
    Players::AddTable(family);
    AddFamilies(family);
    // Has to follow both sign-ups above, which fill the layout. The starts come last, as they work
    // on the tables, and they go through Transact rather than Attempt: a failing start throws out
    // of the constructor.
    TakeFile(parts_->world.db, parts_->routes.layout);
    parts_->world.db.CheckpointApart();
    for (const auto& start : parts_->routes.starts) Transact(start);
}

// Defaulted here, where Parts is complete; in the header the unique_ptr could not delete it.
GameServer::~GameServer() = default;

void GameServer::Connected(net::Connection& connection, const net::Query& query) {
    Client& client = parts_->world.post.Admit(connection);
    // After an automatic reconnect the client does not log in again, so the address counts as a login.
    if (const auto id = query.find("PlayerId"); id != query.end()) parts_->world.post.Identify(client, id->second);
}

void GameServer::Received(net::Connection& connection, const std::string& event, const Json& payload) {
    Client& client = parts_->world.post.ClientOf(connection);
    const auto route = parts_->routes.handlers.find(event);
    if (route == parts_->routes.handlers.end()) {
        // Not by its name, which may be anything that the client holds, its player id too.
        return parts_->world.journal.Warning("an unknown event of {} bytes{}", event.size(), client.From());
    }
    Attempt(event + client.From(), [&](World& world) { route->second({world, client, payload}); });
}

void GameServer::Disconnected(net::Connection& connection) {
    Post& post = parts_->world.post;
    // The id is copied and the drop is logged before Forget, as both need the client's entry. The
    // check for being online comes after it, so that only the player's other connections count:
    // with one still open, the player has not left.
    const std::string playerId = post.ClientOf(connection).playerId;
    if (const std::string why = connection.WhyDropped(); !why.empty()) LogDrop(post.ClientOf(connection), why);
    post.Forget(connection);
    if (post.IsOnline(playerId) || parts_->stopping) return;
    Attempt("a disconnect", [&](World& world) {
        if (Player* player = world.players.Find(playerId)) world.Announce(PlayerLeft{*player});
    });
}

// By the public id and the name, never by the credential.
void GameServer::LogDrop(const Client& client, const std::string& why) {
    std::string who = "a client that had not signed in";
    Transact([&](World& world) {
        if (const Player* player = client.playerId.empty() ? nullptr : world.players.Find(client.playerId)) {
            who = JournalName(*player);
        }
    });
    parts_->world.journal.Warning("dropped {}{}: {}", who, client.From(), why);
}

void GameServer::Tick() {
    // A transaction for each tick: when one fails, its own changes are undone and the others still
    // run.
    for (const auto& tick : parts_->routes.ticks) Attempt("a tick", tick);
}

void GameServer::Stopping() {
    // Set before anything else, so that the disconnects which follow announce no PlayerLeft.
    parts_->stopping = true;
    Attempt("the stop", [](World& world) {
        std::vector<std::string> undecided;
        world.Announce(ServerStopping{undecided});
        // Counted after the announcement, during which the listeners add their lines.
        const std::size_t count = undecided.size();
        world.journal.Notice("stopping with {} left undecided", count == 0   ? "no battle"
                                                                : count == 1 ? "1 battle"
                                                                             : fmt::format("{} battles", count));
        for (const std::string& line : undecided) world.journal.Notice("left undecided: {}", line);
    });
}

Options& GameServer::Settings() {
    return parts_->world.options;
}

Player GameServer::PlayerState(const std::string& playerId) {
    Player copy;
    Transact([&](World& world) { copy = world.players.Get(playerId); });
    return copy;
}

void GameServer::EditPlayer(const std::string& playerId, const std::function<void(Player&)>& edit) {
    Transact([&](World& world) { edit(world.players.Get(playerId)); });
}

void GameServer::Transact(const std::function<void(World&)>& work) {
    parts_->world.Transact([&] { work(parts_->world); });
}

void GameServer::Attempt(const std::string& what, const std::function<void(World&)>& work) {
    const auto report = [&](Severity severity, const std::exception& failure) {
        parts_->world.journal.Write(severity, fmt::format("dropped {}: {}", what, failure.what()));
    };
    // The particular failures are caught ahead of std::exception, which would otherwise take them
    // too. A refusal or malformed JSON is put down to the message and is a warning; the rest are
    // errors.
    try {
        Transact(work);
    } catch (const Refusal& refusal) {
        report(Severity::Warning, refusal);
    } catch (const JsonError& malformed) {
        report(Severity::Warning, malformed);
    } catch (const StoredFault& fault) {
        // The file was changed behind the server's back: the check at the start names the place. What it cannot see
        // is told with the file, as the check would.
        try {
            CheckTables(parts_->world.db, parts_->routes.layout.tables);
            parts_->world.journal.Error("dropped {}: {}: {}", what, parts_->world.db.File(), fault.what());
        } catch (const DamagedFile& damage) {
            report(Severity::Error, damage);
        }
    } catch (const std::exception& failure) {
        report(Severity::Error, failure);
    }
}

}  // namespace server
