#include <benchmark/benchmark.h>

#include "battle/shot/projectile.h"
#include "tools/harness/harness.h"
#include "tools/harness/stages/firing_range.h"

namespace {

// A crater with the rebuild of the ground's mesh and collider. Digging and heaping in turn keeps the ground there.
void CarveAndRebuild(benchmark::State& state) {
    Harness game({.account = Account::New});
    const FiringRange range(game);
    int radius = 50;
    for ([[maybe_unused]] const auto round : state) {
        Shellik::explosions.push_back({{680, FiringRange::GroundAt(680)}, radius});
        Shellik::ApplyCraters();
        radius = -radius;
    }
}
BENCHMARK(CarveAndRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
