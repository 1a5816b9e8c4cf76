#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

// What the game's programs share about themselves: their version, where the files they were built with lie, and how
// they read their command line.
namespace program {

// Set by the build from the project's version.
std::string_view Version();

// Where the built assets may lie, in the order they are looked for: in the tree that built the program, beside it; in
// an installation, where the install put them (share/craterline beside the program's bin folder, unless a packager
// chose other folders).
std::vector<std::filesystem::path> AssetFolders();
// The first of those that holds the list the build makes of them. Throws, naming every folder it looked in, when none
// does.
std::filesystem::path FindAssets();

// Adds --version, which prints the program's name and version.
void AddVersion(CLI::App& app);
// The exit code when the program is already done: after --help or --version, or after one line about a bad option.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace program
