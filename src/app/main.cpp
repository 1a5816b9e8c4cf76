#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <random>

#include "app/command_line.h"
#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/input/real_time_loop.h"
#include "engine/render/pipeline/window.h"
#include "engine/scene/world.h"
#include "platform/services.h"
#include "server/host.h"

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return fs::path(data) / "craterline";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/craterline";
}

// The build lists what it made, so that a broken installation is reported here and not as a blank screen later.
void CheckAssets() {
    std::ifstream list(AssetPath("files.txt"));
    if (!list) throw std::runtime_error("the assets are missing from " + AssetPath().string());
    for (std::string name; std::getline(list, name);) {
        if (!fs::exists(AssetPath(name))) throw std::runtime_error("missing asset " + AssetPath(name).string());
    }
}

void Play(GameOptions options, const fs::path& dataFolder) {
    CheckAssets();
    platform::Open(platform::Options::FromEnvironment(dataFolder));
    Window window("Craterline");
    const AudioDevice speakers;

    std::unique_ptr<server::Host> localServer;
    if (options.server.empty()) {
        localServer = server::HostForGame(dataFolder / "server", AssetPath());
        localServer->Start();
        options.server = localServer->Address();
    }

    Random::Seed(std::random_device()());
    StartGame(options);
    RunInWindow(window);
    World::ShutDown();
    platform::Close();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Craterline: two tanks, one battlefield, 68 ways to rearrange it.", "craterline");
    GameOptions options;
    fs::path dataFolder = DefaultDataFolder();
    AddGameOptions(app, options, dataFolder);
    if (const auto exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;

    try {
        Play(options, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "craterline: {}\n", error.what());
        return 1;
    }
}
