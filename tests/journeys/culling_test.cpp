#include <gtest/gtest.h>

#include "engine/render/pipeline/frame.h"
#include "tests/support/clan_steps.h"

namespace {

class ScrolledChatIn : public testing::TestWithParam<Languages> {};

// Most lines of a long chat lie outside its view and are skipped; the picture is the one that drawing them all gives.
TEST_P(ScrolledChatIn, LooksAsIfEveryLineWereDrawn) {
    Harness game({.game = {.language = GetParam()}});
    SecondPlayer other{game, "Mina"};
    game.SignIn();
    JoinOpenClan(game, other);
    game.Wait(1);
    for (int line = 0; line < 80; ++line) {
        const char* format = line % 2 ? "پیام {} از گفت‌وگوی امشب، با «نام‌ها» و ۱۲۳"
                                      : "Line {} of the talk";
        other.Say(fmt::format(fmt::runtime(format), line));
    }
    game.Wait(1);
    game.Drag({600, 560}, {600, 260}, 1.5f);
    game.Wait(0.5f);

    const Bitmap skipped = CaptureScreen();
    SetCulling(false);
    const Bitmap whole = CaptureScreen();
    SetCulling(true);
    EXPECT_TRUE(skipped == whole);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScrolledChatIn, testing::Values(Languages::Persian, Languages::English));

}  // namespace
