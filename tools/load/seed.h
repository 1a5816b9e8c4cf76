#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace load {

// One stored account that a simulated player signs in with.
struct StoredPlayer {
    std::string id;
    std::vector<int> deck;  // fits the selected tank
};

// Fills a new data folder with accounts that have finished the tutorial and hold trophies spread over the arenas, and
// with clans of a few members each, all made by the server's own rules, a few hundred to a transaction.
std::vector<StoredPlayer> SeedPlayers(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                                      int players, int clans);

}  // namespace load
