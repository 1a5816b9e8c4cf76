#include "tools/bench/soak.h"

#include <fmt/core.h>
#include <malloc.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>

#include "core/scene_names.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/texture.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/sight.h"

namespace {

constexpr double kSampleEvery = 60;
constexpr double kLastStretch = 600;
// Drawing every frame would take hours on software GL; one in ten still shows every screen many times over.
constexpr int kDrawEvery = 10;
constexpr std::uint64_t kSeed = 7;

// What the process holds at one moment.
struct Sample {
    double seconds = 0;
    double rssMb = 0;
    double heapMb = 0;
    double textureMb = 0;  // on the graphics card
    double objects = 0;
    double textures = 0;  // alive, drawn or not
    double glyphs = 0;
    double tweens = 0;
    double calls = 0;
    double sequences = 0;
};

struct Figure {
    const char* name;
    double Sample::*value;
};

constexpr Figure kFigures[] = {
    {"rss_mb", &Sample::rssMb},    {"heap_mb", &Sample::heapMb},    {"texture_mb", &Sample::textureMb},
    {"objects", &Sample::objects}, {"textures", &Sample::textures}, {"glyphs", &Sample::glyphs},
    {"tweens", &Sample::tweens},   {"calls", &Sample::calls},       {"sequences", &Sample::sequences},
};

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Watches the game at the end of every frame: draws some of them, and notes what is held once a minute.
class Watch final : public System {
public:
    std::vector<Sample> minutes;
    bool on = false;

    // Game time, which a restart of the game does not set back.
    double Played() const { return played_; }

    Sample Take() const {
        const auto heap = mallinfo2();
        return {.seconds = played_,
                .rssMb = ResidentMegabytes(),
                .heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024),
                .textureMb = static_cast<double>(textureBytes_) / (1024 * 1024),
                .objects = static_cast<double>(World::CountObjects()),
                .textures = static_cast<double>(Texture::LiveCount()),
                .glyphs = static_cast<double>(GlyphAtlas::Shared().GlyphCount()),
                .tweens = static_cast<double>(Tween::RunningCount()),
                .calls = static_cast<double>(Scheduler::CountCalls()),
                .sequences = static_cast<double>(Scheduler::CountSequences())};
    }

private:
    void AfterLateFrameStep() override {
        if (!on) return;
        played_ += Time::UnscaledDelta();
        if (++frames_ % kDrawEvery == 0) textureBytes_ = DrawFrame().textureBytes;
        if (played_ < nextSample_) return;
        nextSample_ = played_ + kSampleEvery;
        minutes.push_back(Take());
        const Sample& last = minutes.back();
        fmt::print(stderr, "soak minute {:.0f}: {:.0f} MB, {:.0f} objects, {:.0f} textures\n", last.seconds / 60,
                   last.rssMb, last.objects, last.textures);
    }

    double played_ = 0;
    std::int64_t frames_ = 0;
    std::size_t textureBytes_ = 0;
    double nextSample_ = 0;
};

Watch watch;

bool AtHome() {
    const Object* battleButton = World::Find("btnBattle");
    return battleButton && Sight::TapPoint(*battleButton);
}

// The back key closes one page or dialog at a time.
void BackToTheMenu(Harness& game) {
    for (int tries = 0; tries < 4 && !AtHome(); ++tries) {
        game.Back();
        game.Wait(1);
    }
    if (!game.WaitFor(AtHome)) throw std::runtime_error("the way home is lost");
}

// A page or a dialog of the main menu: in, a look round, and out.
void Glance(Harness& game, std::string_view button) {
    game.Tap(button);
    game.Wait(3);
    game.Drag({680, 300}, {680, 600}, 0.5f);
    game.Wait(1);
    BackToTheMenu(game);
}

// A scene of its own.
void Visit(Harness& game, std::string_view button, std::string_view scene) {
    game.Tap(button);
    game.Until(scene);
    game.Wait(3);
    for (int swipe = 0; swipe < 3; ++swipe) game.Drag({900, 150}, {500, 600}, 0.5f);
    game.Wait(1);
    game.Back();
    game.Until(SceneName::MainMenu);
    game.Wait(1);
    BackToTheMenu(game);
}

void Fight(Harness& game) {
    BattlePilot pilot(game);
    pilot.Join();
    pilot.PlayToResult();
    pilot.LeaveResult();
    game.Wait(2);
    BackToTheMenu(game);
}

// Every screen the menu leads to, then a battle.
void PlayRound(Harness& game) {
    for (const char* page : {"btnQuests", "btnProfile", "btnLeaderboard", "btnArena", "btnReferralFriends", "btnMenu"})
        Glance(game, page);
    Visit(game, "btnShop", "ShopScene");
    Visit(game, "TankShop", "Garage");
    Fight(game);
}

// The highest value of a figure, and how much it rose over the last stretch of the run.
void ReportFigure(const Figure& figure, const std::vector<Sample>& minutes, const std::vector<Sample>& atHome) {
    double peak = 0;
    for (const Sample& sample : minutes) peak = std::max(peak, sample.*figure.value);
    const double end = atHome.back().seconds;
    const auto start = std::ranges::find_if(atHome, [&](const Sample& s) { return s.seconds >= end - kLastStretch; });
    fmt::print("soak_{}_peak {:.4g}\n", figure.name, peak);
    fmt::print("soak_{}_last10min {:+.4g}\n", figure.name, atHome.back().*figure.value - (*start).*figure.value);
}

}  // namespace

void PrintSoak(double gameMinutes) {
    Harness game({.seed = kSeed});
    game.SignIn();
    watch.on = true;
    std::vector<Sample> atHome;  // after each round, in the main menu, where one moment is like another
    int rounds = 0, stumbles = 0;
    // One round at least, so that a run of no minutes still has figures to report.
    do {
        try {
            PlayRound(game);
        } catch (const std::exception& error) {
            // A long run should not be lost to one trap; it is counted, and the game started again.
            ++stumbles;
            const std::string_view what = error.what();
            fmt::print(stderr, "soak stumbled: {}\n", what.substr(0, what.find('\n')));
            game.Quit();
            game.SignIn();
        }
        ++rounds;
        game.wire().sent = {};  // the harness's own record of the link, which the game never keeps
        game.wire().received = {};
        game.Wait(5);
        atHome.push_back(watch.Take());
        fmt::print(stderr, "soak round {} at home: {:.1f} MB on the heap\n", rounds, atHome.back().heapMb);
    } while (watch.Played() < gameMinutes * 60);
    watch.on = false;

    fmt::print("soak_game_minutes {:.4g}\n", watch.Played() / 60);
    fmt::print("soak_rounds {}\n", rounds);
    fmt::print("soak_stumbles {}\n", stumbles);
    for (const Figure& figure : kFigures) ReportFigure(figure, watch.minutes, atHome);
}
