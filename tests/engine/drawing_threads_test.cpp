#include <gmock/gmock.h>

#include <optional>

#include "engine/render/pipeline/drawing_threads.h"

namespace {

TEST(DrawingThreads, FitTheCanvasAndTheCoresUnlessThePlayerHasChosen) {
    constexpr long kCanvas = 1360L * 768, kFullHd = 1920L * 1080, kFourK = 3840L * 2160;
    struct Case {
        const char* playerSet;
        int cores;
        long canvasPixels;
        std::optional<int> threads;
    };
    const Case cases[] = {
        {nullptr, 15, kCanvas, 6},         // a thread for each 175,000 pixels
        {nullptr, 15, kFullHd, 12},        // a window that can fill a larger desktop
        {nullptr, 15, kFourK, 14},         // all but the game's own core
        {nullptr, 64, kFourK, 48},         // as many as the pixels want
        {nullptr, 15, 340L * 192, 1},      // the smallest window
        {nullptr, 4, kFullHd, 3},          // few cores
        {nullptr, 2, kCanvas, 1},          // one beside the game's
        {nullptr, 1, kCanvas, 0},          // the game's own thread paints
        {nullptr, 0, kCanvas, 0},          // when the count cannot be told
        {"0", 15, kCanvas, std::nullopt},  // the player's choice stands
        {"8", 2, kFourK, std::nullopt},    // even more than the cores
        {"", 15, kCanvas, std::nullopt},   // even an empty one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawingThreads(c.playerSet, c.cores, c.canvasPixels), c.threads)
            << (c.playerSet ? c.playerSet : "unset") << ", " << c.cores << " cores, " << c.canvasPixels << " pixels";
    }
}

}  // namespace
