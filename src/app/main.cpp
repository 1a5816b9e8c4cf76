#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <random>

#include "app/built_in_server.h"
#include "app/command_line.h"
#include "core/state/player_pref_keys.h"
#include "engine/audio/audio_device.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/input/real_time_loop.h"
#include "engine/render/pipeline/window.h"
#include "engine/scene/world.h"
#include "msg/sign_in.h"
#include "net/program.h"
#include "platform/services.h"
#include "server/host.h"
#include "ui/text/message_manager.h"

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
    UseAssetFolder(program::FindAssets());
    std::ifstream list(AssetPath("files.txt"));
    if (!list) throw std::runtime_error("cannot read " + AssetPath("files.txt").string());
    for (std::string name; std::getline(list, name);) {
        if (!fs::exists(AssetPath(name))) throw std::runtime_error("missing asset " + AssetPath(name).string());
    }
}

// What the player can mend by hand: the data folder or a file in it.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Step>
auto InDataFolder(Step step, const std::string& doing = {}) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw DataFolderError(doing + error.what());
    }
}

void Play(GameOptions options, const fs::path& dataFolder) {
    CheckAssets();
    const fs::path serverFolder = dataFolder / "server";
    options.serverInside = options.server.empty();
    InDataFolder([&] {
        auto device = platform::Options::FromEnvironment(dataFolder);
        device.deviceKeys = PlayerPrefKeys::DeviceKeys();
        device.keptApart = {PlayerPrefKeys::PlayerId};
        device.server = options.serverInside ? std::string(platform::Settings::kBuiltIn) : options.server;
        platform::Open(device);
        PlaceOldSettings(serverFolder);
    });
    if (options.serverInside) CheckGameDatabase(serverFolder);
    Window window("Craterline");
    const AudioDevice speakers;

    std::unique_ptr<server::Host> localServer;
    if (options.serverInside) {
        const std::string doing = "the built-in server cannot use " + serverFolder.string() + ": ";
        localServer =
            InDataFolder([&] { return server::HostForGame(serverFolder, AssetPath(), LogServerLine); }, doing);
        InDataFolder([&] { localServer->Start(); }, doing);
        options.server = localServer->Address();
    }

    Random::Seed(std::random_device()());
    StartGame(options);
    const char* firstPicture = std::getenv("CRATERLINE_FIRST_PICTURE");
    RunInWindow(window, firstPicture ? firstPicture : "");
    // The server inside the game hears of its stop before the game hangs up, or it would take the player for one
    // who left a battle.
    if (localServer) localServer->Stop();
    World::ShutDown();
    platform::Close();
}

// The language that the player chose, when that can be told.
std::optional<Languages> PlayersLanguage(const GameOptions& options, const fs::path& dataFolder) {
    if (options.language) return options.language;
    const std::string stored =
        platform::IsOpen() ? platform::Device().settings.GetString(PlayerPrefKeys::Language)
                           : platform::SettingsStore::Peek(dataFolder / "settings.db", PlayerPrefKeys::Language);
    return ParseLanguage(stored);
}

std::string MessageIn(Languages language, MessageId id) {
    SetLanguage(language);
    MessaageManager::DefaultMessages();
    return MessaageManager::GetMessage(id);
}

// The player's language when it is known, and English as well for the other two: the desktop's plain window may have
// no letters for them.
std::vector<Languages> LanguagesToTell(std::optional<Languages> known) {
    if (!known) return {Languages::Persian, Languages::Arabic, Languages::English};
    if (*known == Languages::English) return {Languages::English};
    return {*known, Languages::English};
}

// What the player can do about it, when there is something.
std::optional<MessageId> Advice(const std::exception& error) {
    if (dynamic_cast<const LostDatabase*>(&error)) return msg::GameDatabaseLost;
    if (dynamic_cast<const DataFolderError*>(&error)) return msg::DataFolderFailed;
    return std::nullopt;
}

// For a player who started the game from a desktop and would see nothing of the line on the terminal. The window shows
// the languages whose writing it can draw.
void TellInAWindow(const std::exception& error, const GameOptions& options, const fs::path& dataFolder) {
    if (!CanShowMessageWindow()) return;
    const auto advice = Advice(error);
    std::string title;
    std::string text;
    for (const Languages language : LanguagesToTell(PlayersLanguage(options, dataFolder))) {
        const std::string heading = MessageIn(language, msg::StartFailedTitle);
        const std::string paragraph = advice ? MessageIn(language, *advice) : "";
        if (!MessageWindowCanDraw(heading + paragraph)) continue;
        title += (title.empty() ? "" : " · ") + heading;
        if (advice) text += paragraph + "\n\n";
    }
    text += advice ? fmt::format("{}\n{}", fs::absolute(dataFolder).string(), error.what()) : error.what();
    ShowMessageWindow(title.empty() ? "Craterline" : title, text);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Craterline: two tanks, one battlefield, and a shell for every way to rearrange it.", "craterline");
    GameOptions options;
    fs::path dataFolder = DefaultDataFolder();
    AddGameOptions(app, options, dataFolder);
    program::AddVersion(app);
    if (const auto exitCode = program::ParseCommandLine(app, argc, argv)) return *exitCode;

    try {
        Play(options, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "craterline: {}\n", error.what());
        TellInAWindow(error, options, dataFolder);
        return 1;
    }
}
