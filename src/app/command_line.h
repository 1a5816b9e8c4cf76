#pragma once

#include <filesystem>

#include "app/game.h"

namespace CLI {
class App;
}

// The options that the game and its tools have in common.
void AddGameOptions(CLI::App& app, GameOptions& game, std::filesystem::path& dataFolder);
