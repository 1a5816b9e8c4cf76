#pragma once

#include <filesystem>
#include <optional>

#include "app/game.h"

namespace CLI {
class App;
}

// The options that the game and its tools have in common.
void AddGameOptions(CLI::App& app, GameOptions& game, std::filesystem::path& dataFolder);

// The exit code when the program is already done: after --help, or after one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);
