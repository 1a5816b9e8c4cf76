#pragma once

#include <filesystem>
#include <functional>

#include "app/game.h"
#include "engine/core/date_time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "server/options.h"
#include "tools/harness/sight.h"
#include "tools/harness/temp_folder.h"
#include "tools/harness/wire.h"

namespace net {
class SocketServer;
}
namespace server {
class GameServer;
struct Player;
}  // namespace server

enum class Account {
    New,       // nothing stored
    Beginner,  // has just finished the tutorial
    Veteran,   // has everything unlocked and plenty to spend
};

struct HarnessOptions {
    Account account = Account::Veteran;
    GameOptions game = {};                  // with a server named, the run is in real time over a real socket
    std::filesystem::path dataFolder = {};  // a temporary one when empty
    std::uint64_t seed = 1;
    WireFaults faults = {};
    std::string accountEmail = {};                          // of the device's games account
    std::optional<server::StagedBattle> stagedBattle = {};  // every battle against a bot, and the pilot's hand
};

// The real game and the real server in one process, on a virtual clock, played as a player would play it.
// Nothing is drawn until a picture is asked for. Whatever cannot be done throws, saying what is on the screen.
class Harness {
public:
    static constexpr float kPatience = 30;

    explicit Harness(HarnessOptions options = {});
    ~Harness();

    // Starts the game from its first scene.
    void Launch();
    // Launches, and waits until a stored player is in the main menu.
    void SignIn();
    // For a piece on its own: a scene that holds what the layout builds, with sounds, toasts and dialogs at hand.
    void Stage(const Template& layout = {});
    void Quit();

    void Step();
    void Wait(float seconds);
    // Tells whether it came true in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = kPatience);
    // Until that scene is the current one, or that object is visible.
    void Until(std::string_view name, float seconds = kPatience);
    void UntilGone(std::string_view path, float seconds = kPatience);
    // Moves the wall clock of the device and the server on, as if the game had lain idle.
    void SkipTime(Duration time) { wall_ += time; }

    bool Sees(std::string_view path) const { return !Sight::FindVisible(path).empty(); }
    // Whether a visible label holds that text.
    bool Reads(std::string_view text) const;

    // These wait a moment for the control to be free and at rest.
    void Tap(std::string_view path) { Tap(Reach(path)); }
    void Hold(std::string_view path, float seconds) { Hold(Reach(path), seconds); }
    Vec2 Reach(std::string_view path);

    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp();
    // A line break is the Enter key.
    void Type(std::string_view text);
    void Press(Key key);
    void Back() { Press(Key::Escape); }
    void Screenshot(const std::filesystem::path& file);

    Wire& wire() { return wire_; }
    server::GameServer& server() { return *server_; }
    void StopServer();
    void StartServer();
    // The id stored on the device, and that account as the server has it.
    std::string PlayerId() const;
    server::Player Player();
    void EditPlayer(const std::function<void(server::Player&)>& edit);
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }
    const std::optional<server::StagedBattle>& StagedBattle() const { return options_.stagedBattle; }

private:
    bool IsRealTime() const { return !options_.game.server.empty(); }
    DateTime Now() const { return wall_ + FromSeconds(elapsed_); }
    void UseLocalServer();
    void MakeAccount();
    GameOptions NextStart();
    [[noreturn]] static void Fail(const std::string& what);

    HarnessOptions options_;
    std::optional<TempFolder> temporaryFolder_;
    DateTime wall_;
    double elapsed_ = 0;
    double lastTick_ = 0;
    std::chrono::steady_clock::time_point frameDue_;
    Wire wire_;
    std::unique_ptr<net::SocketServer> files_;
    std::unique_ptr<server::GameServer> server_;
    int serverStarts_ = 0;
};
