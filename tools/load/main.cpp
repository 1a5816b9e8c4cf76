// Plays many games at once against a craterline-server of its own, and says how long they waited for it.
#include <fmt/core.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <thread>

#include "net/program.h"
#include "tools/load/crowd.h"
#include "tools/load/families.h"
#include "tools/load/seed.h"
#include "tools/load/server_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The defaults hold for whatever the command line leaves out. An empty server, assets or folder
// path is filled in by main before anything uses it, while stored and clans are worked out there
// into locals, so the special values 0 and -1 stay in this struct.
struct Options {
    std::vector<int> players = {100};
    int stored = 0;  // 0: as many as the most players online
    int clans = -1;  // -1: one for every ten stored players
    int seconds = 60;
    int core = 0;
    int threads = 4;
    double rate = 50;
    fs::path folder;
    fs::path server;
    fs::path assets;
    bool strict = false;
    bool families = false;
};

// Takes the times by value because nth_element reorders them and the callers use theirs again. The
// place is rounded down: for 200 times and a share of 0.99, 0.99 * 199 = 197.01 gives index 197.
// The early return for an empty list also keeps size() - 1 from wrapping round.
double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    const auto place = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1));
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(place));
    return times[place];
}

std::string Spread(const std::vector<double>& times) {
    const double most = times.empty() ? 0 : *std::ranges::max_element(times);
    return fmt::format("p50 {:.1f} ms, p99 {:.1f} ms, max {:.0f} ms ({} answers)", Percentile(times, 0.5),
                       Percentile(times, 0.99), most, times.size());
}

// Everything but the server's core, or that core alone for the server run in this process; within the cores that the
// tool was started on, when they hold the server's.
void Pin(int core, bool onIt) {
    // An empty mask stands for "no limit" in the loop below. It is emptied when the affinity
    // cannot be read or lacks the server's core. Started on cores 0 to 3 with core 0 for the
    // server, the players get 1 to 3; started on 4 to 7, the limit is dropped and they get every
    // core counted but 0.
    cpu_set_t given;
    if (sched_getaffinity(0, sizeof given, &given) != 0 || !CPU_ISSET(core, &given)) CPU_ZERO(&given);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    for (unsigned one = 0; one < std::thread::hardware_concurrency(); ++one) {
        const bool mayUse = CPU_COUNT(&given) == 0 || CPU_ISSET(one, &given);
        // Comparing the match with onIt serves both uses: true keeps the server's core alone,
        // false keeps all the others.
        if ((static_cast<int>(one) == core) == onIt && mayUse) CPU_SET(one, &cores);
    }
    // This sets the calling thread, and threads started afterwards inherit it, so it has to come
    // before they exist. The kernel refuses an empty set, as when the only core is the server's,
    // and the old mask then stays.
    sched_setaffinity(0, sizeof cores, &cores);
}

// Empties the target first, so whatever it held is lost. The prefix also takes in files that the
// database keeps beside itself under a longer name. Working on a copy keeps the changes of one run
// out of the next.
void CopyStored(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& file : fs::directory_iterator(from)) {
        if (file.path().filename().string().starts_with("server.sqlite")) fs::copy(file.path(), to);
    }
}

// Adds user and system time over all threads of this process. RUSAGE_SELF leaves out child
// processes, so the server's work is not counted here.
double OwnCpuSeconds() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

// Whether the run kept every player and answered everything.
bool Measure(const Options& options, const std::vector<load::StoredPlayer>& stored, const fs::path& seeded,
             int online) {
    const fs::path folder = options.folder / fmt::format("run-{}", online);
    // The copy has to come before the server starts, which opens its database and its log in this
    // folder. A count given twice reuses the same folder name, and the copy clears it.
    CopyStored(seeded, folder);
    // Returns only once the server has printed its first line, and stops the server when Measure
    // returns.
    load::ServerProcess server(options.server, folder, options.assets, options.core);
    const double idleMb = server.MemoryMb();
    // Needs online to be no more than the stored players, which main sees to. Clans are filled
    // from the front of the list, so these are the players that have one first.
    const std::vector players(stored.begin(), stored.begin() + online);
    // The counters run from the start of the server, so they are read before and after the crowd
    // and subtracted; the cost of starting stays out of the load.
    const double cpuBefore = server.CpuSeconds();
    const double ownBefore = OwnCpuSeconds();
    const double waitBefore = server.WaitSeconds();
    const auto before = Clock::now();
    const load::Tally tally = load::RunCrowd(players, {.server = server.Address(),
                                                       .length = std::chrono::seconds(options.seconds),
                                                       .arrivalsPerSecond = options.rate,
                                                       .threads = options.threads});
    const std::chrono::duration<double> wall = Clock::now() - before;
    // A share of one core over the whole of RunCrowd, arrivals included: 30 s of processor in 60 s
    // of wall time is 50 %.
    const double cpu = 100 * (server.CpuSeconds() - cpuBefore) / wall.count();
    const double waited = 100 * (server.WaitSeconds() - waitBefore) / wall.count();

    fmt::print("{} players at once, {} stored, {} s\n", online, stored.size(), options.seconds);
    fmt::print("  connections {}, never connected {}, dropped {}, answers missing {}\n", tally.connected,
               tally.neverConnected, tally.dropped, tally.missing);
    for (const auto& [reason, count] : tally.failures) fmt::print("    {} never connected at {}\n", count, reason);
    fmt::print("  every answer: {}\n", Spread(tally.answers));
    fmt::print("  pings alone:  {}, {} lost\n", Spread(tally.pings), tally.lostPings);
    fmt::print("  server: {:.0f} % of its core, and {:.0f} % ready but waiting for it; peak memory {:.0f} MB\n", cpu,
               waited, server.PeakMemoryMb());
    fmt::print("  started in {:.2f} s ({:.2f} s of the processor), holding {:.0f} MB with nobody online\n",
               server.StartTime().count(), server.StartCpuSeconds(), idleMb);
    fmt::print("  battles fought to their result {}, begun between two players {}\n", tally.battles,
               tally.battlesWithPlayers);
    // The time stands first in the pair so that sorting by greater puts the slowest request in
    // front.
    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [request, times] : tally.byRequest) slowest.emplace_back(Percentile(times, 0.99), request);
    std::ranges::sort(slowest, std::greater{});
    // Without the test, resize would pad a shorter list with empty entries, which would then be
    // printed.
    if (slowest.size() > 5) slowest.resize(5);
    std::string named;
    for (const auto& [p99, request] : slowest) named += fmt::format(" {} {:.1f},", request, p99);
    if (!named.empty()) named.pop_back();
    fmt::print("  slowest answers by p99 (ms):{}\n", named);
    const bool running = server.Running();
    fmt::print("  server log: {} warnings and errors in {}{}\n", server.Complaints(), server.LogFile().string(),
               running ? "" : "; the server has stopped");
    // An average over the threads: 120 s of processor in 60 s with 4 threads gives 50 %. Close to
    // 100 %, the players are short of processor themselves, and the waits they measure may include
    // their own delay.
    fmt::print("  the players' {} threads: {:.0f} % of a core each\n", options.threads,
               100 * (OwnCpuSeconds() - ownBefore) / wall.count() / options.threads);
    // Shows each run's figures as soon as it ends, even when the output goes to a pipe or a file.
    std::fflush(stdout);
    // Lost pings are printed but do not count against the run.
    return running && tally.connected == online && tally.dropped == 0 && tally.missing == 0;
}

// Follows the link to the running program, so the working folder and PATH do not matter. If the
// link cannot be read, the bare name is left.
fs::path Beside(const fs::path& program) {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / program;
}

}  // namespace

// The try block spans the whole function, so an exception from seeding or from a server that does
// not start ends here as one line on stderr and exit status 1.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app(
        "Plays many games at once against a craterline-server of its own, pinned to one core, and prints "
        "how long they waited for their answers.",
        "craterline-load");
    app.add_option("--players", options.players, "Players at once, one run for each (100)")->delimiter(',');
    app.add_option("--stored", options.stored, "Players stored (as many as the most at once)");
    app.add_option("--clans", options.clans, "Clans stored (one for every ten players stored)");
    app.add_option("--seconds", options.seconds, "Length of each run once all have arrived (60)");
    app.add_option("--core", options.core, "The server's core; the players take the others (0)");
    app.add_option("--threads", options.threads, "Threads of the players (4)");
    app.add_option("--rate", options.rate, "Players that arrive each second (50)");
    app.add_option("--folder", options.folder, "Scratch folder (a new one in the temporary folder)");
    app.add_option("--server", options.server, "The server program (the one beside this program)");
    app.add_option("--assets-dir", options.assets, "The server's assets (those built with it)");
    app.add_flag(
        "--families", options.families,
        "Time each family of requests against the stored players instead, without a socket, on the server's core");
    app.add_flag("--strict", options.strict, "Fail when a player is dropped or an answer missing");
    program::AddVersion(app);
    if (const auto exitCode = program::ParseCommandLine(app, argc, argv)) return *exitCode;

    if (options.server.empty()) options.server = Beside("craterline-server");
    if (options.assets.empty()) options.assets = program::FindAssets();
    // Noted before the name is filled in, because only a folder that the tool chose itself is
    // deleted at the end. An exception skips the deletion, so a log named in the message can still
    // be read.
    const bool ownFolder = options.folder.empty();
    if (ownFolder) options.folder = fs::temp_directory_path() / fmt::format("craterline-load-{}", getpid());
    const int most = *std::ranges::max_element(options.players);
    // Each run takes its players from the stored ones, so the largest run sets the least:
    // --players 50,200 --stored 100 stores 200.
    const int stored = std::max(options.stored, most);
    // Zero is a valid wish for no clans; only a negative number asks for the default, which is 20
    // for 200 stored players.
    const int clans = options.clans >= 0 ? options.clans : stored / 10;

    Pin(options.core, false);
    const fs::path seeded = options.folder / "stored";
    fs::remove_all(seeded);
    const auto seeding = Clock::now();
    const auto players = load::SeedPlayers(seeded, options.assets, stored, clans);
    fmt::print("stored {} players and {} clans in {:.1f} s\n", players.size(), clans,
               std::chrono::duration<double>(Clock::now() - seeding).count());

    if (options.families) {
        CopyStored(seeded, options.folder / "families");
        // The handlers run in this process here, so it moves to the server's core. The first Pin
        // took that core out of the mask, and Pin answers that by dropping the limit.
        Pin(options.core, true);
        load::TimeFamilies(options.folder / "families", options.assets, players);
        if (ownFolder) fs::remove_all(options.folder);
        return 0;
    }
    bool kept = true;
    // Measure stands to the left of && so that the remaining runs still take place after one has
    // failed.
    for (const int online : options.players) kept = Measure(options, players, seeded, online) && kept;
    if (ownFolder) fs::remove_all(options.folder);
    return options.strict && !kept ? 1 : 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "craterline-load: {}\n", failure.what());
    return 1;
}
