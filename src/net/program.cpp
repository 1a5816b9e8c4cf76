/*
 * Locates the assets from the running executable's own path, and turns the outcome of command-line
 * parsing into an exit code or leave to go on.
 */
#include "net/program.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <stdexcept>

namespace fs = std::filesystem;

namespace program {

namespace {

// The build writes it beside the assets, so that a folder without it is no folder of assets.
constexpr std::string_view kAssetList = "files.txt";

// Follows the kernel's link, so neither the working directory nor argv[0] matters.
fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

std::string_view Version() {
    return CRATERLINE_VERSION;
}

std::vector<fs::path> AssetFolders() {
    const fs::path folder = ProgramFolder();
    // An absolute second path replaces `folder` altogether.
    return {folder / "assets", (folder / CRATERLINE_INSTALLED_ASSETS).lexically_normal()};
}

fs::path FindAssets() {
    std::string lookedIn;
    for (const fs::path& folder : AssetFolders()) {
        // With an error code, a folder that can't be examined counts as a miss and the search goes
        // on.
        std::error_code error;
        if (fs::is_regular_file(folder / kAssetList, error)) return folder;
        lookedIn += (lookedIn.empty() ? "" : " and ") + folder.string();
    }
    throw std::runtime_error("the assets are missing: looked in " + lookedIn);
}

void AddVersion(CLI::App& app) {
    // The name is read here, so it must be set before this call.
    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), Version()), "Print the version and exit");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Success derives from ParseError, so it must be caught first.
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 2;
    }
}

}  // namespace program
