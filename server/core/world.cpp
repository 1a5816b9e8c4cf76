/*
 * Builds the state that the server shares and runs work on it as transactions. Transact reads the
 * clock once, begins in the database and lets the journal hold back its lines from Notice upwards.
 * After the commit the held lines go out, then the callbacks of OnceTold run, and the post is
 * delivered last. An exception drops all three and rolls the database back.
 */
#include "server/core/world.h"

#include <utility>

namespace server {
namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return {};
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "server.sqlite";
}

}  // namespace

struct World::HeldLines {
    explicit HeldLines(net::Journal::Sink sink) : out(std::move(sink)) {}

    const net::Journal out;
    bool holding = false;
    std::vector<std::pair<Severity, std::string>> lines;
    std::vector<std::function<void()>> afterwards;

    void Write(Severity severity, const std::string& line) {
        if (holding && severity >= Severity::Notice) {
            lines.emplace_back(severity, line);
        } else {
            out.Write(severity, line);
        }
    }
    void Release() {
        // Cleared first, so that what the callbacks write to the journal goes straight out.
        holding = false;
        for (const auto& [severity, line] : std::exchange(lines, {})) out.Write(severity, line);
        for (const auto& then : std::exchange(afterwards, {})) then();
    }
    void Discard() {
        holding = false;
        lines.clear();
        afterwards.clear();
    }
};

// Members are initialised in the order of their declaration, so options and held_ are ready before
// the journal, the tables and the database use them.
World::World(Options settings)
    : options(std::move(settings)),
      held_(std::make_shared<HeldLines>(options.log)),
      journal([held = held_](Severity severity, const std::string& line) { held->Write(severity, line); }),
      tables(LoadTables(options.assetsFolder / "tables")),
      db(DatabaseFile(options.dataFolder)),
      players(db),
      dice(options.seed),
      now_(ReadClock()) {}

void World::Transact(const std::function<void()>& work) {
    now_ = ReadClock();
    db.Run("BEGIN");
    // Set only after BEGIN has succeeded: if that throws, the journal is not left holding lines.
    held_->holding = true;
    try {
        work();
        // Stands inside the try, so a failure to store or to commit also rolls everything back.
        players.StoreChanged();
        db.Run("COMMIT");
    } catch (...) {
        players.Release();
        post.Discard();
        held_->Discard();
        db.RollBack();
        throw;
    }
    players.Release();
    held_->Release();
    post.Deliver();
}

void World::OnceTold(std::function<void()> then) {
    held_->afterwards.push_back(std::move(then));
}

Time World::ReadClock() const {
    return options.clock ? options.clock() : std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

}  // namespace server
