#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "engine/render/pipeline/batcher.h"
#include "engine/render/screen.h"
#include "tests/support/rectangles.h"

namespace {

// 20,000 particles of three sprites, each a run of its own since its neighbours in the order have other sprites,
// scattered over the whole canvas (0) or crowded into a square of 200 units (1). A third of them come as a full
// canvas layer instead (2), the case that puts a run in every cell of the grid.
void BatchParticles(benchmark::State& state) {
    constexpr int kParticles = 20000;
    const std::array textures = {Texture::FromBitmap(Bitmap(4, 4)), Texture::FromBitmap(Bitmap(4, 4)),
                                 Texture::FromBitmap(Bitmap(4, 4))};
    std::mt19937 random(7);
    const float spread = state.range(0) == 1 ? 200 : kCanvasWidth;
    std::uniform_real_distribution<float> place(0, spread), size(10, 20);
    std::vector<Rect> areas;
    for (int i = 0; i < kParticles; ++i) {
        const Vec2 at{place(random), place(random) * kCanvasHeight / kCanvasWidth};
        areas.push_back(state.range(0) == 2 && i % 3 == 0 ? kCanvasRect
                                                          : Rect::Around(at, {size(random), size(random)}));
    }
    for ([[maybe_unused]] const auto round : state) {
        DrawList list;
        Batcher batcher(list);
        for (int i = 0; i < kParticles; ++i) {
            AddRectangle(batcher, textures[i % textures.size()], areas[i]);
        }
        batcher.EndRun();
        benchmark::DoNotOptimize(list.batches.size());
    }
}
BENCHMARK(BatchParticles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
