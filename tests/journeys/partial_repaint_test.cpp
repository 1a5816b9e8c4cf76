#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/render/pipeline/repaint.h"
#include "engine/render/pipeline/window.h"
#include "engine/render/screen.h"
#include "engine/render/still_beneath.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "tests/support/clan_steps.h"
#include "tests/support/firing_range_test.h"
#include "tests/support/painted_whole.h"
#include "tools/harness/second_player.h"
#include "ui/dialogs/dialog_manager.h"

namespace {

// Paints every frame twice: over the last picture, only where it changed, and then whole, with everything beneath the
// opaque cores painted too. The two must agree to the pixel, and the whole one is what the next frame is painted over.
// Both copy the still picture beneath the cut, so in a canvas, whose pixels are like the picture's, the whole one must
// also agree with the same list painted without a cut.
class WholePictureCheck final : public System {
public:
    bool on = false;  // tests switch it on, and leave it off
    bool inCanvas = false;
    int frames = 0;
    int repainted = 0;  // frames that changed anything
    int layered = 0;    // frames whose list kept still layers apart
    int hiding = 0;     // frames whose opaque cores left out something beneath them, until one is seen
    std::string firstDifference;

private:
    void AfterLateFrameStep() override {
        if (!on || !firstDifference.empty()) return;
        Window& window = Window::CurrentOrOffscreen();
        const std::shared_ptr<const DrawList> list = BuildDrawList();
        const Bitmap before = window.Shown();
        window.Present(*list);
        const Bitmap partial = window.Shown();
        const Bitmap whole = PaintedWhole(window, *list);
        ++frames;
        repainted += partial.pixels != before.pixels;
        layered += !list->stills.empty();
        if (hiding == 0) hiding += HidesSomething(*list);
        if (partial.pixels != whole.pixels) firstDifference = fmt::format("frame {} of {}", frames, Scenes::Current());
        if (inCanvas && !list->stills.empty() && PaintedWithoutCut(window, *list) != whole.pixels) {
            firstDifference = fmt::format("frame {} of {}, against no cut", frames, Scenes::Current());
        }
    }

    // Whether the list's opaque cores leave out of a block that changed a triangle that would paint beneath them. The
    // blocks are found as the window finds its own, from the lists one after another.
    bool HidesSomething(const DrawList& list) {
        const Viewport pixels = Window::CurrentCanvasPixels();
        for (const Viewport& region : blocks_.Regions(list, pixels.width, pixels.height)) {
            for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
                const std::size_t all = blocks_.TrianglesIn(list, batch, region, 0).size();
                if (blocks_.TrianglesIn(list, batch, region, list.batches.size()).size() < all) return true;
            }
        }
        return false;
    }

    Repaint blocks_;

    // Leaves the picture as the list paints it whole, for the next frame to be painted over.
    static std::vector<Pixel> PaintedWithoutCut(Window& window, const DrawList& list) {
        DrawList uncut = list;
        uncut.stills.clear();
        std::vector<Pixel> pixels = PaintedWhole(window, uncut).pixels;
        PaintedWhole(window, list);
        return pixels;
    }
} check;

// Where the picture waits between frames: in the window's back buffer, as an offscreen window keeps it, or in a canvas
// copied into the window, as one that a swap would clear keeps it.
enum class Kept { InBackBuffer, InCanvas };

std::string NameOf(const testing::TestParamInfo<Kept>& kept) {
    return kept.param == Kept::InCanvas ? "InCanvas" : "InBackBuffer";
}

void Start(Kept kept) {
    Window::CurrentOrOffscreen().KeepInCanvas(kept == Kept::InCanvas);
    check.on = true;
    check.inCanvas = kept == Kept::InCanvas;
    check.frames = check.repainted = check.layered = check.hiding = 0;
    check.firstDifference.clear();
}

void ExpectSamePictures() {
    check.on = false;
    Window::CurrentOrOffscreen().KeepInCanvas(false);
    EXPECT_EQ(check.firstDifference, "");
    EXPECT_GT(check.repainted, 0);  // a picture that never changed would prove nothing
    EXPECT_GT(check.layered, 0);    // nor one painted without still layers
    EXPECT_GT(check.hiding, 0);     // nor one where opaque cores left nothing out
}

class PartialRepaintOfMenus : public testing::TestWithParam<Kept> {
protected:
    ~PartialRepaintOfMenus() override { Window::CurrentOrOffscreen().KeepInCanvas(false); }
};

TEST_P(PartialRepaintOfMenus, MenuShopDialogAndChatLookAsIfPaintedWhole) {
    Harness game;
    SecondPlayer other{game, "Mina"};
    game.SignIn();
    Start(GetParam());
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

INSTANTIATE_TEST_SUITE_P(, PartialRepaintOfMenus, testing::Values(Kept::InBackBuffer, Kept::InCanvas), NameOf);

// How many times over the triangles of a picture cover the canvas: what software GL pays for.
float LayersOf(const DrawList& list) {
    float area = 0;
    for (const DrawList::Batch& batch : list.batches) {
        for (std::size_t corner = 0; corner + 2 < batch.indices.size(); corner += 3) {
            const Vec2 a = list.points[batch.indices[corner]].position;
            const Vec2 b = list.points[batch.indices[corner + 1]].position;
            const Vec2 c = list.points[batch.indices[corner + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area / (kCanvasWidth * kCanvasHeight);
}

// The menu moves all the while (clouds, birds, the tank), but not beneath a dark veil.
TEST(PartialRepaint, AModalDialogHoldsTheMenuStillBeneathItsVeil) {
    Harness game;
    game.SignIn();
    game.Wait(1);
    DialogManager& dialogs = *DialogManager::instance;
    const auto holds = [&] { return dialogs.still->IsRunning(); };
    const auto shownFirst = [] { return BuildDrawList()->batches.front().texture; };

    ShowDialog("DialogBox", {.Text = "?", .hideDarkPanel = true});
    game.Wait(0.5f);
    EXPECT_FALSE(holds()) << "a clear panel hides nothing";
    ShowDialog("DialogLeaderboard");
    game.Wait(0.05f);
    EXPECT_FALSE(holds()) << "not while the veil darkens";
    game.Wait(0.1f);
    ASSERT_TRUE(holds());
    BuildDrawList();  // the picture is taken of what has stood for a frame
    const float stillLayers = LayersOf(*BuildDrawList());
    const Bitmap still = CaptureScreen();
    dialogs.still->SetEnabled(false);
    EXPECT_GT(LayersOf(*BuildDrawList()), stillLayers + 1) << "the menu beneath is one picture, not its layers";
    EXPECT_TRUE(CaptureScreen() == still) << "the picture is what a full painting shows";
    dialogs.still->SetEnabled(true);

    BuildDrawList();
    const TexturePtr taken = shownFirst();
    ASSERT_EQ(taken, dialogs.still->Picture());
    game.Wait(1);
    EXPECT_EQ(shownFirst(), taken);
    ShowDialog("DialogYesNo");
    game.Wait(1);
    EXPECT_EQ(shownFirst(), taken) << "a dialog over a dialog keeps the veil as it was";
    dialogs.CloseLastDialog();
    EXPECT_EQ(shownFirst(), taken);

    while (dialogs.HasDialog()) dialogs.CloseLastDialog();
    game.Step();
    EXPECT_FALSE(holds());
    const Bitmap live = CaptureScreen();
    game.Wait(0.5f);
    EXPECT_FALSE(CaptureScreen() == live) << "the menu moves again";
}

class PartialRepaintInBattle : public FiringRangeTest, public testing::WithParamInterface<Kept> {
protected:
    ~PartialRepaintInBattle() override { Window::CurrentOrOffscreen().KeepInCanvas(false); }
};

TEST_P(PartialRepaintInBattle, AHeavyVolleyLooksAsIfPaintedWhole) {
    constexpr int kFireworks = 8;
    Start(GetParam());
    FireAt(me, kFireworks, Centre(enemy));
    FireAt(enemy, kFireworks, Centre(me));
    game.WaitFor([] { return Shellik::BulletCount == 0; }, 20);
    game.Wait(0.5f);
    ExpectSamePictures();
}

INSTANTIATE_TEST_SUITE_P(, PartialRepaintInBattle, testing::Values(Kept::InBackBuffer, Kept::InCanvas), NameOf);

}  // namespace
