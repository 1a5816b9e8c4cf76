/*
 * Drives the game frame by frame and feeds it pointer and key events. With no server named,
 * construction swaps the wall clock and the link factory for its own and starts a server in the
 * same process; with one named, frames are paced by the steady clock instead. Waits, taps, drags
 * and typing come down to `Step`, the one place where `elapsed_` grows, so game time stands still
 * between calls. The harness must be built before the game starts, and torn down in the order its
 * destructor keeps.
 */
#include "tools/harness/harness.h"

#include <thread>

#include "app/built_in_server.h"
#include "core/state/game_settings.h"
#include "core/state/player_pref_keys.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "net/http_client.h"
#include "net/socket_server.h"
#include "platform/services.h"
#include "server/game_server.h"
#include "server/ready_accounts.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/sound/sound_layout.h"
#include "ui/text/toast_layout.h"

namespace fs = std::filesystem;

namespace {

// A fixed start for the wall clock, so that a local run does not depend on the day it is made.
constexpr CalendarTime kFirstMorning{2027, 3, 10, 10};
constexpr double kServerTick = 0.05;
// Where the game believes the server inside it to be; the wire takes it there whatever the address.
constexpr const char* kLocalAddress = "127.0.0.1:3000";
constexpr float kReachSeconds = 5;

}  // namespace

// The data folder has to be settled first: the platform, the old settings and the server's own
// subfolder take their paths from it. The platform must be open before `UseLocalServer`, since
// making an account writes to the device's settings.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)), wall_(FromUtcCalendar(kFirstMorning)), wire_(options_.seed) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().Path();
    Random::Seed(options_.seed);
    platform::Open({.dataFolder = options_.dataFolder,
                    .now = Time::Wall,
                    .accountEmail = options_.accountEmail,
                    .deviceKeys = PlayerPrefKeys::DeviceKeys(),
                    .keptApart = {PlayerPrefKeys::PlayerId},
                    .server = IsRealTime() ? options_.game.server : std::string(platform::Settings::kBuiltIn)});
    if (!IsRealTime()) UseLocalServer();
}

Harness::~Harness() {
    // As the game's own stop does: the server inside it hears of its stop before the game hangs up.
    if (server_) server_->Stopping();
    // The game goes while the server still exists, because `Quit` steps the wire once more. The
    // link factory and the wall source hold lambdas that capture `this`, so they are replaced
    // before the members they use are destroyed.
    Quit();
    StopServer();
    platform::Close();
    net::SetLinkFactory({});
    net::HttpRequest::SetPollWaits(false);
    Time::SetWallSource({});
}

void Harness::UseLocalServer() {
    Time::SetWallSource([this] { return Now(); });
    net::HttpRequest::SetPollWaits(true);
    net::SetLinkFactory([this](const std::string& address) { return wire_.Open(address); });
    wire_.faults = options_.faults;
    // Has to be listening before `StartServer`, which puts this port into the server's public
    // address. It outlives a `StopServer` and `StartServer` pair, so the address stays the same
    // over a restart.
    files_ = std::make_unique<net::SocketServer>(net::ServerOptions{.servedFolder = AssetPath("served")});
    files_->StartFilesOnly();
    PlaceOldSettings(options_.dataFolder / "server");
    StartServer();
    // An id already in the data folder is kept, so a second run on the same folder goes on with
    // the same account, whatever `options_.account` asks for.
    if (options_.account != Account::New && PlayerId().empty()) MakeAccount();
}

void Harness::MakeAccount() {
    const auto make = options_.account == Account::Veteran ? server::CreateVeteran : server::CreateBeginner;
    platform::Settings& stored = platform::Device().settings;
    stored.SetString(PlayerPrefKeys::PlayerId, make(*server_, "Sardar"));

    // The device has played before, so the menu opens without news.
    stored.SetInt(PlayerPrefKeys::LastVersionCode, GameSettings{}.MajorVersion);
    // The largest int, so no arena number can lie above the stored one.
    if (options_.account == Account::Veteran) stored.SetInt(PlayerPrefKeys::MaxArena, std::numeric_limits<int>::max());
}

void Harness::StartServer() {
    // The seed grows by one with each start: with seed 1 the first server gets 1 and a restarted
    // one gets 2, so a restart does not replay the same rolls, yet a whole run can be repeated.
    server_ = std::make_unique<server::GameServer>(server::Options{
        .dataFolder = options_.dataFolder / "server",
        .assetsFolder = AssetPath(),
        .publicAddress = fmt::format("http://127.0.0.1:{}", files_->Port()),
        .insideGame = true,
        .stagedBattle = options_.stagedBattle,
        .clock = [this] { return Now(); },
        .seed = options_.seed + serverStarts_++,
        .log = LogServerLine,
    });
    wire_.Attach(server_.get());
}

void Harness::StopServer() {
    // Detached first, so that the wire never holds a pointer to a destroyed server. `Step` skips
    // the tick while there is no server, and the game can run on without one.
    wire_.Attach(nullptr);
    server_.reset();
}

// The language option counts once, as on the command line: after that the stored setting holds.
GameOptions Harness::NextStart() {
    if (IsRealTime()) return {options_.game.server, std::exchange(options_.game.language, {})};
    return {kLocalAddress, std::exchange(options_.game.language, {}), true};
}

void Harness::Launch() {
    StartGame(NextStart());
    Step();
}

void Harness::SignIn() {
    Launch();
    Until("mainMenuScene");
    Wait(2);
}

void Harness::Stage(const Template& layout) {
    PrepareGame(NextStart());
    Scenes::Register("Stage", [layout](Object& scene) {
        Instantiate(BuildMessageManager, scene);
        AddSoundManagers(scene);
        AddDialogManager(scene);
        if (layout) layout(scene);
    });
    Scenes::Load("Stage");
    Step();
}

// The step of zero seconds gives the wire a turn after the shutdown without moving the clock.
void Harness::Quit() {
    World::ShutDown();
    wire_.Step(0);
}

// The clock moves first, so that wire, server and world see the same moment. The server ticks at
// most once a frame, and time beyond the tick is not carried over: at 30 frames a second it ticks
// on every second frame, 0.067 s apart rather than 0.05.
void Harness::Step() {
    const double seconds = 1.0 / Time::TargetFrameRate();
    elapsed_ += seconds;
    if (IsRealTime()) {
        // A late frame is due at once and sets the pace for the next, so a slow stretch is not
        // followed by a burst of frames to catch up.
        frameDue_ = std::max(frameDue_ + FromSeconds(seconds), std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frameDue_);
    }
    wire_.Step(seconds);
    if (server_ && elapsed_ - lastTick_ >= kServerTick) {
        lastTick_ = elapsed_;
        server_->Tick();
    }
    World::Step(seconds);
}

void Harness::Wait(float seconds) {
    WaitFor([] { return false; }, seconds);
}

// The condition is tried before the deadline, so one that already holds costs no frame, and the
// last frame still counts. Zero seconds make no step at all.
bool Harness::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The small allowance absorbs rounding in the summed frame times, which could otherwise cost
    // one frame too many.
    const double deadline = elapsed_ + seconds - 1e-4;
    while (!condition()) {
        if (elapsed_ >= deadline) return false;
        Step();
    }
    return true;
}

// A name registered as a scene is taken as a scene, even if an object bears it too.
void Harness::Until(std::string_view name, float seconds) {
    const bool isScene = Scenes::Exists(name);
    const auto there = [&] { return isScene ? Scenes::Current() == name : Sees(name); };
    if (!WaitFor(there, seconds)) Fail(fmt::format("'{}' did not appear", name));
}

void Harness::UntilGone(std::string_view path, float seconds) {
    if (!WaitFor([&] { return !Sees(path); }, seconds)) Fail(fmt::format("'{}' did not go", path));
}

bool Harness::Reads(std::string_view text) const {
    return std::ranges::any_of(Sight::Texts(), [&](const std::string& shown) { return Contains(shown, text); });
}

// Takes the first visible match that has a tap point and waits until that point moves less than
// one unit between two frames. The first look has nothing to compare with, so at least one frame
// passes. A control that is still moving after `kReachSeconds` is tapped where it is; only one
// without a tap point fails.
Vec2 Harness::Reach(std::string_view path) {
    constexpr float kAtRest = 1;
    std::optional<Vec2> point;
    const auto ready = [&] {
        const auto before = std::exchange(point, std::nullopt);
        for (const Object* object : Sight::FindVisible(path)) {
            if (!point) point = Sight::TapPoint(*object);
        }
        return point && before && Distance(*point, *before) < kAtRest;
    };
    if (!WaitFor(ready, kReachSeconds) && !point) {
        Fail(fmt::format("'{}' {}", path, Sees(path) ? "cannot be tapped" : "is not on the screen"));
    }
    return *point;
}

void Harness::Hold(Vec2 point, float seconds) {
    PointerDown(point);
    Wait(seconds);
    PointerUp();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least two moves, however short the drag. At 60 frames a second, 0.3 s makes 18 moves, the
    // last of them exactly on `to`, before the release.
    const int frames = std::max(RoundToInt(seconds * Time::TargetFrameRate()), 2);
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) PointerMove(Lerp(from, to, Ratio(i, frames)));
    PointerUp();
}

void Harness::PointerDown(Vec2 point) {
    Input::Feed(Input::PointerMoved{point});
    Input::Feed(Input::PointerPressed{true});
    Step();
}

void Harness::PointerMove(Vec2 point) {
    Input::Feed(Input::PointerMoved{point});
    Step();
}

void Harness::PointerUp() {
    Input::Feed(Input::PointerPressed{false});
    Step();
}

// Enter is pressed between the pieces: "a\nb" feeds a, Enter, b, each in a frame of its own.
void Harness::Type(std::string_view text) {
    bool first = true;
    for (std::string& line : Split(text, '\n')) {
        if (!std::exchange(first, false)) Press(Key::Enter);
        Input::Feed(Input::TextTyped{std::move(line)});
        Step();
    }
}

void Harness::Press(Key key) {
    // Down and up fall in separate frames, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        Input::Feed(Input::KeyPressed{key, down});
        Step();
    }
}

void Harness::Screenshot(const fs::path& file) {
    CaptureScreen().SavePng(file);
}

std::string Harness::PlayerId() const {
    return platform::Device().settings.GetString(PlayerPrefKeys::PlayerId);
}

// Needs a running local server; in real time `server_` stays null. The same holds for
// `EditPlayer`.
server::Player Harness::Player() {
    return server_->PlayerState(PlayerId());
}

void Harness::EditPlayer(const std::function<void(server::Player&)>& edit) {
    server_->EditPlayer(PlayerId(), edit);
}

void Harness::Fail(const std::string& what) {
    throw std::runtime_error(
        fmt::format("{}. In scene '{}' there is:\n{}", what, Scenes::Current(), Sight::Describe()));
}
