#include "tools/bench/summary.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "battle/shot/projectile.h"
#include "core/scene_names.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tools/bench/frame_watcher.h"
#include "tools/bench/repaint_census.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/stages/firing_range.h"

namespace {

class Stopwatch {
public:
    // Milliseconds since the last lap.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

FrameWatcher& watcher = FrameWatcher::Shared();

void Report(const char* name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

// What the whole process has spent so far, every thread of it and the GL driver's among them.
double ProcessCpuSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

// The slow end: 99 in a hundred are less.
double P99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

// Draws the frames as the game's window does, and counts what each one costs the whole process, and how long it takes
// to come: from the end of the frame before, the steps between included. The driver draws on threads of its own,
// after the call that asked it to, so a frame ends only when the driver has finished it.
class DrawnFrames {
public:
    DrawnFrames() {
        watcher.onFrame = [this] {
            gameSeconds_ += Time::UnscaledDelta();
            // A step that is not drawn goes into the cost of the next frame that is.
            if (!DrawFrameWhenDue()) return;
            Gpu::Finish();
            const double now = ProcessCpuSeconds();
            frames_.push_back((now - std::exchange(last_, now)) * 1000);
            walls_.push_back(wall_.Lap());
        };
    }
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;
    ~DrawnFrames() { watcher.onFrame = nullptr; }

    // Forgets the frames so far, such as those that loaded the scene.
    void Restart() {
        frames_.clear();
        walls_.clear();
        gameSeconds_ = 0;
        last_ = ProcessCpuSeconds();
        wall_.Lap();
    }

    // Per second of game time, as a share of one core.
    double CpuPercent() const { return TotalMilliseconds() / 10 / gameSeconds_; }
    double MeanMilliseconds() const { return TotalMilliseconds() / static_cast<double>(frames_.size()); }
    double P99Milliseconds() const { return P99(frames_); }
    // In wall time, which must stay within a frame's share of a second in a window.
    double P99WallMilliseconds() const { return P99(walls_); }

private:
    double TotalMilliseconds() const { return std::accumulate(frames_.begin(), frames_.end(), 0.0); }

    double last_ = ProcessCpuSeconds();
    Stopwatch wall_;
    double gameSeconds_ = 0;
    std::vector<double> frames_;
    std::vector<double> walls_;
};

// Draws the first frames of each scene, where the pictures are loaded, and a sample of the others.
void MeasureDrawing() {
    constexpr int kFramesOfAChange = 5;
    constexpr int kSampleEvery = 20;
    Harness game;
    game.Launch();
    DrawFrame();

    Stopwatch frame;
    std::string scene = Scenes::Current();
    int age = kFramesOfAChange;
    int drawCalls = 0;
    double longestChange = 0;
    watcher.onFrame = [&] {
        age = std::exchange(scene, Scenes::Current()) == Scenes::Current() ? age + 1 : 0;
        if (age < kFramesOfAChange || age % kSampleEvery == 0) drawCalls = std::max(drawCalls, DrawFrame().drawCalls);
        const double milliseconds = frame.Lap();
        if (age < kFramesOfAChange) longestChange = std::max(longestChange, milliseconds);
    };

    game.Until(SceneName::MainMenu);
    game.Wait(3);
    game.Tap("btnShop");
    game.Until("ShopScene");
    for (int swipe = 0; swipe < 5; ++swipe) game.Drag({900, 150}, {900, 600}, 1);
    game.Back();
    game.Until(SceneName::MainMenu);
    game.Wait(2);
    BattlePilot pilot(game);
    pilot.Join();
    pilot.PlayToResult();
    game.Wait(4);
    watcher.onFrame = nullptr;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("draw_calls_max", drawCalls);
    Report("scene_load_max_ms", longestChange);
    Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

// The slow end of the frames that pass while the shot is under way, drawn: in processor time and in wall time.
struct SlowFrames {
    double cpu = 0;
    double wall = 0;
};

SlowFrames SlowFrameMilliseconds(Harness& game, const std::function<bool()>& isUnderWay) {
    DrawnFrames drawn;
    while (isUnderWay()) game.Step();
    return {drawn.P99Milliseconds(), drawn.P99WallMilliseconds()};
}

// One ammo's shot, in a real battle.
SlowFrames VolleyFrameMilliseconds(int ammoId) {
    Harness game;
    game.SignIn();
    BattlePilot pilot(game);
    // The server may refuse such a deck, so it is swapped in once the battle is found.
    pilot.Join({.adjust = [ammoId](BattleDatas&) { BattlePilot::PackDeck({ammoId}); }});
    pilot.PlayTurn();
    return SlowFrameMilliseconds(game, [&] { return pilot.battle().gameStatus() == GameStatus::Shot; });
}

// Two shots at once, on the firing range.
SlowFrames DuelFrameMilliseconds(int leftAmmoId, int rightAmmoId) {
    Harness game({.account = Account::New});
    const FiringRange range(game, true);
    range.FireAt(range.left(), leftAmmoId, range.Centre(range.right()));
    range.FireAt(range.right(), rightAmmoId, range.Centre(range.left()));
    return SlowFrameMilliseconds(game, [] { return Shellik::BulletCount > 0; });
}

void MeasureVolleys() {
    constexpr int kFireworks = 8;  // the heaviest of them
    constexpr int kMostParts[] = {kFireworks, 9, 31, 32, 53, 56, 63};
    SlowFrames slowest;
    for (const int ammoId : kMostParts) {
        for (const SlowFrames frames : {VolleyFrameMilliseconds(ammoId), DuelFrameMilliseconds(kFireworks, ammoId)}) {
            slowest = {std::max(slowest.cpu, frames.cpu), std::max(slowest.wall, frames.wall)};
        }
    }
    Report("frame_cpu_p99_ms", slowest.cpu);
    Report("frame_wall_p99_ms", slowest.wall);
}

void MeasureBattleSpeed() {
    Harness game;
    game.SignIn();
    BattlePilot pilot(game);
    const double start = Time::PreciseNow();
    Stopwatch battle;
    pilot.Join();
    pilot.PlayToResult();
    Report("battle_speed_x", (Time::PreciseNow() - start) * 1000 / battle.Lap());
}

// The main menu with nothing to do, once its opening has played.
void MeasureIdleMenu() {
    Harness game;
    DrawnFrames drawn;
    game.SignIn();
    game.Wait(3);
    drawn.Restart();
    game.Wait(10);
    Report("menu_idle_cpu_pct", drawn.CpuPercent());
}

// The shop with nothing to do, once it has opened.
void MeasureIdleShop() {
    Harness game;
    DrawnFrames drawn;
    game.SignIn();
    game.Wait(1);
    game.Tap("btnShop");
    game.Until("ShopScene");
    game.Wait(3);
    drawn.Restart();
    game.Wait(10);
    Report("shop_idle_cpu_pct", drawn.CpuPercent());
}

void MeasureRepaintLayers() {
    Report("repaint_layers", IdleMenuRepaintLayers());
}

// The leaderboard over the menu, from the tap that opens it.
void MeasureDialog() {
    Harness game;
    DrawnFrames drawn;
    game.SignIn();
    game.Wait(3);
    const Vec2 button = game.Reach("btnLeaderboard");
    drawn.Restart();
    game.Tap(button);
    game.Wait(3);
    Report("dialog_frame_cpu_ms", drawn.MeanMilliseconds());
    Report("dialog_frame_wall_p99_ms", drawn.P99WallMilliseconds());
}

// The same bot battle as the speed's, drawn, from the main menu to its result.
void MeasureBattleDrawn() {
    Harness game;
    DrawnFrames drawn;
    game.SignIn();
    drawn.Restart();
    BattlePilot pilot(game);
    pilot.Join();
    pilot.PlayToResult();
    Report("battle_cpu_pct", drawn.CpuPercent());
}

void MeasureFirstFrame() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::string words[] = {"craterline-bench", "--first-frame"};
    char* const arguments[] = {words[0].data(), words[1].data(), nullptr};

    Stopwatch start;
    const bool spawned = posix_spawn(nullptr, "/proc/self/exe", &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char sign = 0;
    if (!spawned || read(ends[0], &sign, 1) != 1) throw std::runtime_error("the game did not reach its first frame");
    Report("first_frame_ms", start.Lap());
    while (read(ends[0], &sign, 1) > 0) {
    }
    close(ends[0]);
}

}  // namespace

void ShowFirstFrame() {
    Harness game({.account = Account::New});
    game.Launch();
    DrawFrame();
    fmt::print("drawn\n");
    std::fflush(stdout);
}

// The peak memory is that of the runs before it, so the drawing comes first.
void PrintSummary(const std::vector<std::string>& figures) {
    struct Measure {
        std::vector<std::string_view> figures;
        void (*run)();
    };
    const Measure measures[] = {
        {{"first_frame_ms"}, MeasureFirstFrame},
        {{"draw_calls_max", "scene_load_max_ms", "peak_rss_mb"}, MeasureDrawing},
        {{"menu_idle_cpu_pct"}, MeasureIdleMenu},
        {{"shop_idle_cpu_pct"}, MeasureIdleShop},
        {{"repaint_layers"}, MeasureRepaintLayers},
        {{"dialog_frame_cpu_ms", "dialog_frame_wall_p99_ms"}, MeasureDialog},
        {{"battle_cpu_pct"}, MeasureBattleDrawn},
        {{"frame_cpu_p99_ms", "frame_wall_p99_ms"}, MeasureVolleys},
        {{"battle_speed_x"}, MeasureBattleSpeed},
    };
    for (const std::string& figure : figures) {
        if (std::ranges::none_of(measures, [&](const Measure& measure) {
                return std::ranges::find(measure.figures, figure) != measure.figures.end();
            })) {
            throw std::runtime_error("there is no figure '" + figure + "'");
        }
    }
    for (const Measure& measure : measures) {
        const bool asked = figures.empty() || std::ranges::any_of(measure.figures, [&](std::string_view figure) {
                               return std::ranges::find(figures, figure) != figures.end();
                           });
        if (asked) measure.run();
    }
}
