#include "engine/render/pipeline/drawing_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kVariable = "LP_NUM_THREADS";
// A thread for every so many pixels of the canvas, so that a dialog's opening, which repaints the whole canvas several
// times over, comes within a frame of 30 a second: six at 1360 x 768. See docs/engine/drawing.md for the figures.
constexpr long kPixelsPerThread = 175'000;

}  // namespace

std::optional<int> DrawingThreads(const char* playerSet, int cores, long canvasPixels) {
    if (playerSet) return std::nullopt;
    // With one processor a thread of the driver's would only take turns with the game's: the game's thread paints.
    if (cores <= 1) return 0;
    const long wanted = (canvasPixels + kPixelsPerThread - 1) / kPixelsPerThread;
    // The game's own thread keeps a processor to itself.
    return static_cast<int>(std::clamp<long>(wanted, 1, cores - 1));
}

void ChooseDrawingThreads(long canvasPixels) {
    cpu_set_t usable;
    const int cores = sched_getaffinity(0, sizeof(usable), &usable) == 0 ? CPU_COUNT(&usable) : 1;
    if (const auto threads = DrawingThreads(std::getenv(kVariable), cores, canvasPixels)) {
        setenv(kVariable, std::to_string(*threads).c_str(), 0);
    }
}
