#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>

#include "core/state/game_settings.h"
#include "core/state/player_pref_keys.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "platform/settings.h"
#include "server/game_server.h"
#include "server/players/player.h"
#include "server/ready_accounts.h"
#include "tests/journeys/close_box.h"
#include "tests/support/two_games.h"

namespace {

namespace fs = std::filesystem;

// What the end of a battle changes of the account.
struct Figures {
    int trophies = 0;
    int wins = 0;
    int streak = 0;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& figures) {
    return out << figures.trophies << " trophies, " << figures.wins << " wins, a streak of " << figures.streak;
}

server::GameServer ServerInside(const fs::path& dataFolder) {
    return server::GameServer({.dataFolder = dataFolder / "server", .assetsFolder = AssetPath()});
}

Figures FiguresOf(const fs::path& dataFolder, const std::string& id) {
    const server::Player player = ServerInside(dataFolder).PlayerState(id);
    return {player.trophies, player.wins, player.streak};
}

// A player of the server inside the game, stored on the device of that data folder, with much to lose.
struct Veteran {
    explicit Veteran(const fs::path& dataFolder) : dataFolder(dataFolder) {
        {
            server::GameServer server = ServerInside(dataFolder);
            id = server::CreateVeteran(server, "Sardar");
            server.EditPlayer(id, [&](server::Player& player) {
                player.trophies = 3000;
                player.wins = 40;
                player.streak = 3;
                player.tanks.at(player.selectedTank).deck = {player.ammo.begin()->first};
                deck = player.Tank().deck;
            });
        }
        platform::Settings stored(dataFolder, PlayerPrefKeys::DeviceKeys(), {PlayerPrefKeys::PlayerId});
        stored.SetString(PlayerPrefKeys::PlayerId, id);
        // The device has played before, so the menu opens without news.
        stored.SetInt(PlayerPrefKeys::LastVersionCode, GameSettings{}.MajorVersion);
        stored.SetInt(PlayerPrefKeys::MaxArena, std::numeric_limits<int>::max());
        before = FiguresOf(dataFolder, id);
    }

    Figures Now() const { return FiguresOf(dataFolder, id); }

    fs::path dataFolder;
    std::string id;
    std::vector<int> deck;
    Figures before;
};

fs::path Beside(const std::string& program) {
    return fs::read_symlink("/proc/self/exe").replace_filename(program);
}

// The game itself, on that data folder: under the driver that needs no display, or in a window on the display of that
// name. Its standard output, on which it writes nothing, is the line: news on it means that the game has ended.
class RealGame final : public ChildProcess {
public:
    explicit RealGame(const fs::path& dataFolder, const std::string& display = "")
        : ChildProcess([dataFolder, display](ProcessLine line) {
              if (display.empty()) {
                  setenv("SDL_VIDEODRIVER", "offscreen", 1);
              } else {
                  unsetenv("SDL_VIDEODRIVER");
                  setenv("DISPLAY", display.c_str(), 1);
              }
              // The GL driver keeps a little until exit, and is unloaded before a leak check could name it.
              const char* sanitizer = std::getenv("ASAN_OPTIONS");
              setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0").c_str(), 1);
              dup2(line.Socket(), STDOUT_FILENO);
              const std::string program = Beside("craterline");
              execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--language", "English",
                    nullptr);
              std::perror(program.c_str());
              return EXIT_FAILURE;
          }),
          dataFolder_(dataFolder) {}

    void ThrowIfEnded() const {
        if (line().HasNews()) throw std::runtime_error("the game ended by itself");
    }

    // Once its menu has the player's details, the game is signed in to the server inside it.
    void AwaitMenu() const {
        while (!Contains(ReadFile(dataFolder_ / "analytics.log").value_or(""), "progression start tutorial")) {
            ThrowIfEnded();
            std::this_thread::yield();
        }
    }

    // "127.0.0.1:PORT" of the server inside it.
    std::string ServerAddress() const {
        int port = 0;
        std::ifstream(dataFolder_ / "server/port") >> port;
        return "127.0.0.1:" + std::to_string(port);
    }

private:
    fs::path dataFolder_;
};

// An X display of the test's own, with no window manager: the test plays its part.
class OwnDisplay {
public:
    explicit OwnDisplay(const fs::path& folder)
        : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1600x900x24"},
                  folder / "display-errors") {
        const std::optional<std::string> number = server_.line().ReadLine();
        if (!number) throw std::runtime_error("no display started");
        name_ = ":" + *number;
    }

    const std::string& Name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};

// Puts the player of that game in a bot battle that has started, as the server inside the game sees it.
void StartBotBattle(const RealGame& game, const Veteran& player) {
    game.AwaitMenu();
    const auto ended = [&game] { return game.line().HasNews(); };
    {
        // The battle is the player's, whichever connection asked for it, as a player's second device would; the
        // game's own stays.
        PlayerLink link(game.ServerAddress(), ended, player.id);
        link.Emit("JoinBattle", {{"Count", 0}, {"Deck", player.deck}});
        const Json match = *link.Await("joinBattleComplete");
        ASSERT_TRUE(match.Has("PlayerAmmo")) << "no bot battle";
        link.Emit("ReadyForBattle");
        link.Await("startBattle");
    }
    // Once a later connection is answered, the server has heard that the first one went.
    PlayerLink later(game.ServerAddress(), ended);
    later.Emit("SendPing", {{"i", 0}});
    later.Await("getPong");
}

// However the player closes the game, the bot battle that its server has the player in is nobody's loss: the game's
// own stop tells the server inside it that it stops before the game hangs up. The menu's quit ends the game by the
// same road as these signals.
TEST(GameStop, DecidesNoBotBattle) {
    const std::vector<int> ways[] = {{SIGTERM}, {SIGINT}, {SIGTERM, SIGTERM}};
    for (const std::vector<int>& signals : ways) {
        SCOPED_TRACE(fmt::format("{} x {}", strsignal(signals.front()), signals.size()));
        const TempFolder data;
        const Veteran player(data.Path());
        RealGame game(data.Path());
        StartBotBattle(game, player);
        for (const int signal : signals) game.Signal(signal);
        EXPECT_TRUE(game.Succeeds());
        EXPECT_EQ(player.Now(), player.before);
    }
}

// The player clicks the close box of the game's window.
TEST(GameStop, ClosingTheWindowDecidesNoBotBattle) {
    const TempFolder data;
    const OwnDisplay display(data.Path());
    const Veteran player(data.Path());
    RealGame game(data.Path(), display.Name());
    StartBotBattle(game, player);
    ClickCloseBox(display.Name(), "Craterline");
    EXPECT_TRUE(game.Succeeds());
    EXPECT_EQ(player.Now(), player.before);
}

// The drive's script ends as the game does, in the middle of a battle; a player who gives the battle up loses it.
TEST(GameStop, EndingADriveScriptDecidesNoBattleButLeavingIt) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
        bool forfeits;
    };
    const Case cases[] = {
        {"the script ends in the battle", {"until mainMenuScene", "battle", "until Card63", "wait 10"}, false},
        {"the player gives it up",
         {"until mainMenuScene", "battle", "until Card63", "wait 10", "tap btnSurrender", "tap DialogSurrender/btnOK",
          "until mainMenuScene"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder data;
        const Veteran player(data.Path());
        ChildProcess drive(
            std::vector<std::string>{Beside("craterline-drive"), "--data-dir", data.Path(), "--battle", "41:63,33,5"});
        for (const std::string& line : c.script) drive.line().WriteLine(line);
        shutdown(drive.line().Socket(), SHUT_WR);
        EXPECT_TRUE(drive.Succeeds());
        const Figures after = player.Now();
        if (c.forfeits) {
            EXPECT_LT(after.trophies, player.before.trophies);
            EXPECT_EQ(after.streak, 0);
        } else {
            EXPECT_EQ(after, player.before);
        }
    }
}

}  // namespace
