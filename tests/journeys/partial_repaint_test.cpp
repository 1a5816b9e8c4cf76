#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/render/pipeline/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/clan_steps.h"
#include "tests/support/firing_range_test.h"
#include "tools/harness/second_player.h"

namespace {

// Paints every frame twice: over the last picture, only where it changed, and then whole. The two must agree to the
// pixel, and the whole one is what the next frame is painted over.
class WholePictureCheck final : public System {
public:
    bool on = false;  // tests switch it on, and leave it off
    int frames = 0;
    int repainted = 0;  // frames that changed anything
    std::string firstDifference;

private:
    void AfterLateFrameStep() override {
        if (!on || !firstDifference.empty()) return;
        Window& window = Window::CurrentOrOffscreen();
        const std::shared_ptr<const DrawList> list = BuildDrawList();
        const Bitmap before = window.Shown();
        window.Present(*list);
        const Bitmap partial = window.Shown();
        window.Graphics().RepaintAll();
        window.Present(*list);
        const Bitmap whole = window.Shown();
        ++frames;
        repainted += partial.pixels != before.pixels;
        if (partial.pixels != whole.pixels) firstDifference = fmt::format("frame {} of {}", frames, Scenes::Current());
    }
} check;

void Start() {
    check.on = true;
    check.frames = check.repainted = 0;
    check.firstDifference.clear();
}

void ExpectSamePictures() {
    check.on = false;
    EXPECT_EQ(check.firstDifference, "");
    EXPECT_GT(check.repainted, 0);  // a picture that never changed would prove nothing
}

TEST(PartialRepaint, MenuShopDialogAndChatLookAsIfPaintedWhole) {
    Harness game;
    SecondPlayer other{game, "Mina"};
    game.SignIn();
    Start();
    game.Wait(1);
    game.Tap("btnShop");
    game.Until("ShopScene");
    game.Drag({900, 150}, {900, 600}, 1);
    game.Back();
    game.Until(SceneName::MainMenu);
    game.Tap("btnLeaderboard");
    game.Wait(1.5f);
    game.Back();
    game.Wait(0.5f);

    JoinOpenClan(game, other);
    for (int line = 0; line < 40; ++line) other.Say(fmt::format("Line {} of the evening's talk", line));
    game.Wait(1);
    game.Drag({700, 300}, {700, 600}, 0.5f);
    game.Wait(0.5f);
    ExpectSamePictures();
}

using PartialRepaintInBattle = FiringRangeTest;

TEST_F(PartialRepaintInBattle, AHeavyVolleyLooksAsIfPaintedWhole) {
    constexpr int kFireworks = 8;
    Start();
    FireAt(me, kFireworks, Centre(enemy));
    FireAt(enemy, kFireworks, Centre(me));
    game.WaitFor([] { return Shellik::BulletCount == 0; }, 20);
    game.Wait(0.5f);
    ExpectSamePictures();
}

}  // namespace
