#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "tools/bench/balance.h"
#include "tools/bench/repaint_census.h"
#include "tools/bench/soak.h"
#include "tools/bench/summary.h"

// `--summary [FIGURE...]` gives the figures of the whole game (or only those named), `--soak [MINUTES]` those of an
// hour's play (or so many minutes), `--balance [ID...]` what each ammo really deals, `--repaint` which renderers change
// which tiles of the picture; anything else goes to Google Benchmark, for the pieces.
int main(int argc, char** argv) {
    bool failed = false;
    const Log::Listener errors([&](Log::Level level, const std::string&) { failed |= level == Log::Level::Error; });
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    if (mode == "--summary") {
        Log::Guard("craterline-bench", [&] { PrintSummary({argv + 2, argv + argc}); });
    } else if (mode == "--first-frame") {
        Log::Guard("craterline-bench", ShowFirstFrame);
    } else if (mode == "--soak") {
        Log::Guard("craterline-bench", [&] { PrintSoak(argc >= 3 ? std::stod(argv[2]) : 60); });
    } else if (mode == "--repaint") {
        Log::Guard("craterline-bench", PrintRepaintCensus);
    } else if (mode == "--balance") {
        Log::Guard("craterline-bench", [&] { PrintBalance({argv + 2, argv + argc}); });
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
        benchmark::RunSpecifiedBenchmarks();
    }
    return failed ? 1 : 0;
}
