#include "server/core/world.h"

namespace server {
namespace {

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return {};
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "server.sqlite";
}

}  // namespace

World::World(Options settings)
    : options(std::move(settings)),
      journal(options.log),
      tables(LoadTables(options.assetsFolder / "tables")),
      db(DatabaseFile(options.dataFolder)),
      players(db),
      dice(options.seed),
      now_(ReadClock()) {}

void World::Transact(const std::function<void()>& work) {
    now_ = ReadClock();
    db.Run("BEGIN");
    try {
        work();
        players.StoreChanged();
        db.Run("COMMIT");
    } catch (...) {
        players.Release();
        post.Discard();
        db.RollBack();
        throw;
    }
    players.Release();
    post.Deliver();
}

Time World::ReadClock() const {
    return options.clock ? options.clock() : std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

}  // namespace server
