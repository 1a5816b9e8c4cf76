/*
 * Builds small scenes, draws them into a window or a bare draw list and checks the result by
 * pixels, draw calls, repainted regions, texture bytes or whole pictures. Most drawing tests place
 * boxes and compare a few spots of a captured screen. The repaint tests feed successive draw lists
 * to a Repaint or to the window, and hold the partly painted picture against one painted whole.
 * The culling tests compare what a renderer paints with the reach it claims, and drawing with
 * culling against drawing without. The window, the glyph atlas and the culling switch are shared
 * by the tests, so a test that changes the window's settings or the switch sets them back.
 */
#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <array>
#include <random>

#include "engine/core/files.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/batcher.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/draw_order.h"
#include "engine/render/pipeline/frame.h"
#include "engine/render/pipeline/gpu.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/repaint.h"
#include "engine/render/pipeline/window.h"
#include "engine/render/rim.h"
#include "engine/render/still_beneath.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"
#include "tests/support/painted_whole.h"
#include "tests/support/rectangles.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{}, kBlack{0, 0, 0};

struct Spot {
    Vec2 at;
    Color color;
};

// Checks the colour at points given in canvas units. The canvas counts y upwards and the bitmap
// counts rows downwards, hence the flipped row: y 0 is read from row kCanvasHeight - 1. Each
// channel may be off by 3 of 255 for blending and rounding, and alpha is not compared.
void ExpectOnScreen(const std::vector<Spot>& spots) {
    const Bitmap screen = CaptureScreen();
    for (const auto& [at, color] : spots) {
        const Pixel seen = screen.At(ToInt(at.x), kCanvasHeight - 1 - ToInt(at.y));
        const auto near = [](float channel) { return testing::FloatNear(channel * 255, 3); };
        EXPECT_THAT((std::vector<float>{1.f * seen.r, 1.f * seen.g, 1.f * seen.b}),
                    testing::ElementsAre(near(color.r), near(color.g), near(color.b)))
            << "at " << at.x << ", " << at.y;
    }
}

// The centre is a place in the world whatever the parent, unlike At, which counts from the parent.
// A child of a moved or turned object can therefore be given the spot where it will be seen.
Object& Place(Object& parent, Vec2 centre, Vec2 size) {
    Object& object = parent.AddChild().Sized(size);
    object.SetPosition(centre);
    return object;
}

Image& Box(Object& parent, Vec2 centre, Vec2 size, Color color) {
    return Place(parent, centre, size).Add<Image>(color);
}

// 40 pixels square: red and green above, blue and white below.
Bitmap Quarters() {
    Bitmap bitmap(40, 40);
    const Pixel colors[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) bitmap.At(x, y) = colors[y / 20][x / 20];
    }
    return bitmap;
}

// Saves to a temporary file and reads the bytes back. The process id in the name keeps test
// processes that run side by side from overwriting or removing each other's file.
std::string QuartersPng() {
    const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("quarters-{}.png", getpid());
    Quarters().SavePng(file);
    const std::string png = ReadFile(file).value();
    std::filesystem::remove(file);
    return png;
}

// "test/sliced" keeps more than its left half as a border; "test/corner" has its pivot at the bottom left.
void MountQuarters() {
    // The loader ignores the page's name and returns the same picture for any page. A failed
    // ASSERT leaves only this function, so the calling test would go on without the sprites.
    ASSERT_TRUE(
        Sprite::Mount("page p.png 40 40 0 "
                      "sprite test/sliced 0 0 40 40 40 40 0.5 0.5 24 0 8 0 "
                      "sprite test/corner 0 0 40 40 40 40 0 0 0 0 0 0",
                      [](const std::string&) { return QuartersPng(); }));
}

TEST(Drawing, FollowsTheTreeThenSortingAndBlendsWhatIsInherited) {
    Object& scene = World::Scene();
    // Added first but sorted above the rest, so red shows at {100, 100} over the green box that
    // comes later in the tree. The blue box has no sorting of its own and covers green by coming
    // after it.
    Box(scene.AddChild().Sorted(1), {100, 100}, {40, 40}, kRed);
    Box(scene, {100, 100}, {80, 80}, kGreen);
    Box(scene, {140, 100}, {30, 30}, kBlue);
    Box(scene, {100, 100}, {400, 400}, kWhite).object().SetActive(false);

    Object& faded = scene.AddChild();
    faded.Add<CanvasGroup>().alpha = 0.5f;
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25 of white over black.
    Box(faded, {300, 100}, {40, 40}, kWhite.WithAlpha(0.5f));
    Box(scene, {400, 100}, {40, 40}, kRed);
    Box(scene, {400, 100}, {40, 40}, kGreen).blend = Blend::Additive;
    Box(scene, {500, 100}, {40, 40}, kRed).grey = true;
    // An image without sprite or colour still has a size, but must paint nothing.
    Place(scene, {600, 100}, {40, 40}).Add<Image>();

    ExpectOnScreen({{{100, 100}, kRed},
                    {{70, 100}, kGreen},
                    {{130, 100}, kBlue},
                    {{300, 100}, {0.25f, 0.25f, 0.25f}},
                    {{400, 100}, {1, 1, 0}},
                    {{500, 100}, {0.3f, 0.3f, 0.3f}},
                    {{600, 100}, kBlack}});
}

TEST(Drawing, ARimSurroundsItsSubjectInItsOwnColour) {
    MountQuarters();
    // The rim's object comes before its subject in the tree, so it is drawn beneath, but the Rim
    // itself can be added only once the subject exists. The subject spans 80 to 120 and the rim
    // adds 10, which puts 75 in the rim and 135 outside it.
    Object& rim = World::Scene().AddChild("rim");
    Object& subject = Place(World::Scene(), {100, 100}, {40, 40});
    subject.Add<Image>("test/corner");
    rim.Add<Rim>(subject, 10).color = {1, 0, 1};

    ExpectOnScreen({{{75, 110}, {1, 0, 1}}, {{110, 75}, {1, 0, 1}}, {{135, 100}, kBlack}});
}

TEST(Drawing, ImagesFitTheirRectangles) {
    MountQuarters();
    Object& scene = World::Scene();
    scene.AddChild().At(100, 100).Add<Image>("test/corner");
    // Flipping mirrors about the pivot, here the left edge, so this image spans 260 to 300 and 310
    // stays empty.
    scene.AddChild().At(300, 100).Add<Image>("test/corner").flipX = true;
    Place(scene, {200, 300}, {200, 40}).Add<Image>("test/sliced");
    // Only 16 wide, less than its borders of 24 and 8 together. They shrink by half to 12 and 4,
    // which puts the seam at 392 + 12 = 404: 398 is red and 405 green.
    Place(scene, {400, 300}, {16, 40}).Add<Image>("test/sliced");
    Place(scene, {200, 400}, {200, 40}).Add<Image>("test/corner", Image::Fit::KeepAspect);
    Place(scene, {150, 500}, {100, 40}).Add<Image>("test/corner", Image::Fit::Tile);

    ExpectOnScreen({{{110, 130}, kRed}, {{130, 110}, kWhite}, {{90, 90}, kBlack}});
    ExpectOnScreen({{{290, 130}, kRed}, {{270, 130}, kGreen}, {{310, 130}, kBlack}});
    // The wide slice starts at 100 and its left border keeps its 24 units, so 115 shows texel 15,
    // which is red. 126 lies just past the border, in the stretched middle that begins in the
    // green half.
    ExpectOnScreen({{{115, 310}, kRed}, {{126, 310}, kGreen}, {{398, 310}, kRed}, {{405, 310}, kGreen}});
    ExpectOnScreen({{{170, 410}, kBlack}, {{190, 410}, kRed}});
    // Tiles of 40 start at the left edge, 100: 150 and 170 are 10 and 30 into the second tile, 195
    // is 15 into the third, which the edge at 200 cuts off.
    ExpectOnScreen({{{150, 510}, kRed}, {{170, 510}, kGreen}, {{195, 510}, kRed}, {{205, 510}, kBlack}});
}

TEST(Drawing, FillsShowTheirShare) {
    using enum Image::Fill;
    struct Case {
        Image::Fill fill;
        float amount;
        Vec2 shown, hidden;
    };
    // Spots are offsets from the centre of a box of 100, a little to either side of the fill's
    // edge. A quarter from the left ends at -25, between -27 and -23. Round fills start at the
    // top: an eighth clockwise ends at 45 degrees, with {30, 40} at about 37 and {40, 30} at about
    // 53.
    const Case cases[] = {{FromLeft, 0.25f, {-27, 0}, {-23, 0}},         {FromRight, 0.25f, {27, 0}, {23, 0}},
                          {FromBottom, 0.75f, {0, 23}, {0, 27}},         {FromTop, 0.25f, {0, 27}, {0, 23}},
                          {Clockwise, 0.125f, {30, 40}, {40, 30}},       {Clockwise, 0.75f, {-40, -4}, {-40, 4}},
                          {CounterClockwise, 0.6f, {10, -40}, {40, -10}}};
    std::vector<Spot> spots;
    Vec2 centre{0, 200};
    for (const Case& each : cases) {
        centre.x += 150;
        Image& image = Box(World::Scene(), centre, {100, 100}, kRed);
        image.fill = each.fill;
        image.fillAmount = each.amount;
        spots.insert(spots.end(), {{centre + each.shown, kRed}, {centre + each.hidden, kBlack}});
    }
    ExpectOnScreen(spots);
}

TEST(Drawing, MasksNestAndLeaveTheRestAlone) {
    Object& scene = World::Scene();
    Object& window = Place(scene, {200, 200}, {100, 100});
    window.Add<Mask>();
    Box(window, {250, 200}, {100, 300}, kRed);

    Object& round = Place(scene, {500, 200}, {200, 200});
    round.Add<Mask>("fx/dot");
    Box(round, {500, 200}, {400, 400}, kGreen);
    // The diamond is a mask within the round mask, so blue shows only where both let it through.
    // {540, 240} is outside the diamond, and {598, 240} is inside it but about 106 from the centre
    // of a circle of radius 100.
    Object& diamond = Place(round, {590, 200}, {100, 100}).Rotated(45);
    diamond.Add<Mask>();
    Box(diamond, {590, 200}, {400, 400}, kBlue);
    // Drawn after the nested mask has ended, this box must again be cut by the round mask alone.
    // The red box below lies outside that circle and after it, and must not be cut.
    Box(round, {420, 200}, {80, 10}, kWhite);
    Box(scene, {410, 290}, {10, 10}, kRed);

    ExpectOnScreen({{{240, 240}, kRed}, {{260, 200}, kBlack}, {{240, 260}, kBlack}});
    ExpectOnScreen({{{500, 280}, kGreen}, {{410, 110}, kBlack}, {{570, 200}, kBlue}, {{540, 240}, kGreen}});
    ExpectOnScreen({{{598, 240}, kBlack}, {{420, 200}, kWhite}, {{402, 200}, kBlack}, {{410, 290}, kRed}});
    // The red box itself reaches up to y 350, but its item covers only what the window's mask lets
    // through, up to 250.
    EXPECT_TRUE(DrawOrder().front().Covers({240, 240}));
    EXPECT_FALSE(DrawOrder().front().Covers({240, 260}));
}

TEST(Drawing, MoreShapedMasksThanStencilValues) {
    std::vector<Spot> spots;
    // An eight-bit stencil tells 256 values apart, so 300 shaped masks in one picture must use
    // some again without showing through each other's shapes. The spot 13 up and 13 across from a
    // centre is about 18 away, beyond the dot's radius of 15.
    for (int i = 0; i < 300; ++i) {
        const Vec2 centre{30.f + i % 30 * 40, 30.f + i / 30 * 40};
        Object& cell = Place(World::Scene(), centre, {30, 30});
        cell.Add<Mask>("fx/dot");
        Box(cell, centre, {30, 30}, kRed);
        spots.insert(spots.end(), {{centre, kRed}, {centre + Vec2{13, 13}, kBlack}});
    }
    ExpectOnScreen(spots);
}

TEST(Drawing, AGridOfCardsCostsTheCallsOfOneAndKeepsItsOrder) {
    const Sprite face(Texture::FromBitmap(Quarters()));
    for (int i = 0; i < 100; ++i) {
        Object& card = Box(World::Scene(), {50.f + i % 10 * 70, 50.f + i / 10 * 70}, {68, 68}, kBlue).object();
        card.Add<Mask>();
        // The face is wider than the 70 between cards, so only the mask's cut to 68 keeps
        // neighbours apart. That lets equal layers of all the cards be joined: the blue boxes, the
        // faces and the black boxes make three calls.
        card.AddChild().Sized(80, 60).Add<Image>(face);
        card.AddChild().Sized(20, 20).Add<Image>(kBlack);
    }
    EXPECT_EQ(DrawFrame().drawCalls, 3);
    // The last card is centred on {680, 680}. Its face is 60 high and ends at 710, so 712 shows
    // the card's blue above it.
    ExpectOnScreen({{{680, 680}, kBlack}, {{660, 700}, kRed}, {{680, 712}, kBlue}});
}

// Regions hold their left and bottom edges but not their right and top ones. Points are in canvas
// units, so this fits regions made for a picture of the canvas's own size, where a unit is a
// pixel.
bool Paints(const std::vector<Viewport>& regions, Vec2 point) {
    return std::ranges::any_of(regions, [&](const Viewport& region) {
        return point.x >= region.x && point.x < region.x + region.width && point.y >= region.y &&
               point.y < region.y + region.height;
    });
}

// Areas are simply added, so a place that two regions shared would count twice.
int AreaOf(const std::vector<Viewport>& regions) {
    int area = 0;
    for (const Viewport& region : regions) area += region.width * region.height;
    return area;
}

TEST(Drawing, OnlyWhatChangedIsPaintedAgain) {
    Repaint repaint;
    // Each call hands the current scene to the same Repaint, which compares it with the list of
    // the call before. The order of calls therefore matters: a call made only for its side effect
    // sets what the next one is measured against.
    const auto changes = [&](int width = kCanvasWidth, int height = kCanvasHeight) {
        return repaint.Regions(*BuildDrawList(), width, height);
    };
    Image& box = Box(World::Scene(), {100, 100}, {40, 40}, kRed);
    const TexturePtr picture = Texture::Coverage(40, 40);
    Place(World::Scene(), {1000, 600}, {40, 40}).Add<Image>(Sprite(picture));
    // With nothing to compare against, the first list paints the whole canvas; the same scene
    // again paints nothing.
    EXPECT_EQ(AreaOf(changes()), kCanvasWidth * kCanvasHeight);
    EXPECT_THAT(changes(), testing::IsEmpty());
    DrawFrame();
    EXPECT_FALSE(DrawFrame().shown) << "a frame that changes nothing is not painted";

    box.object().SetPosition({300, 100});
    const std::vector<Viewport> moved = changes();
    // Corners of the old place and of the new one: the box must be erased where it stood as well
    // as drawn where it went.
    for (const Vec2 point : {Vec2{81, 81}, Vec2{119, 119}, Vec2{281, 81}, Vec2{319, 119}}) {
        EXPECT_TRUE(Paints(moved, point)) << point.x << ", " << point.y;
    }
    EXPECT_FALSE(Paints(moved, {1000, 600}));
    EXPECT_LT(AreaOf(moved), kCanvasWidth * kCanvasHeight / 10);

    box.color = kBlue;
    EXPECT_TRUE(Paints(changes(), {300, 100}));
    // Changes the texels in place. Neither the image nor its triangles change, so Repaint has to
    // notice the texture itself.
    picture->Update(0, 0, 4, 4, std::vector<std::uint8_t>(4 * 4, 255));
    EXPECT_TRUE(Paints(changes(), {1000, 600})) << "the same triangles, but their texture changed";
    EXPECT_EQ(AreaOf(changes(680, 384)), 680 * 384) << "a new size paints everything";
    // After Forget the unchanged list at an unchanged size is painted whole again, as the first
    // one was.
    repaint.Forget();
    EXPECT_EQ(AreaOf(changes(680, 384)), 680 * 384);
}

// A drift on whole pixels keeps its own place exactly, but is drawn at the nearest whole pixel, with all beneath it and
// the rim around it: it paints nothing new until that pixel changes, and then what a shape standing there paints.
TEST(Drawing, ADriftOnWholePixelsIsPaintedAgainOnlyWhenItReachesAnotherPixel) {
    MountQuarters();
    Repaint repaint;
    const auto changes = [&] { return repaint.Regions(*BuildDrawList(), kCanvasWidth, kCanvasHeight); };
    // The rim stands before the cloud to be drawn beneath it, and the child is set 15.25 right of
    // the cloud. Both must follow the cloud's rounded place by the same shift, or a drift within
    // one pixel would still repaint them.
    Object& rim = World::Scene().AddChild("rim");
    Image& cloud = Box(World::Scene(), {200.3f, 300}, {61, 41}, kRed.WithAlpha(0.6f));
    cloud.object().Add<WholePixels>();
    Place(cloud.object(), {215.55f, 312.2f}, {13, 9}).Add<Image>("test/corner");  // placed from the cloud
    rim.Add<Rim>(cloud.object(), 2.5f).color = kWhite;
    Box(World::Scene(), {600, 300}, {40, 40}, kGreen);
    changes();

    // From 200.3 the cloud is drawn at 200. It changes to 201 at 200.51, to 202 at 201.6 and back
    // to 201 at 201.2, and then 200.7 still rounds to 201. Only those three changes may paint.
    const struct {
        float x;
        bool repaints;
    } kSteps[] = {{200.4f, false},  {200.49f, false}, {200.51f, true}, {201.2f, false},
                  {201.45f, false}, {201.6f, true},   {201.2f, true},  {200.7f, false}};
    for (const auto& [x, repaints] : kSteps) {
        cloud.object().SetPosition({x, 300});
        EXPECT_EQ(changes().empty(), !repaints) << "at " << x;
        EXPECT_EQ(cloud.object().Position().x, x) << "its own place stays exact";
    }

    const Bitmap drifting = CaptureScreen();
    // The last step left the cloud at 200.7, drawn at 201. Without the rounding and set to 201
    // exactly, it has to give the same picture, child and rim included.
    cloud.object().Require<WholePixels>().SetEnabled(false);
    cloud.object().SetPosition({201, 300});
    EXPECT_TRUE(CaptureScreen() == drifting) << "drawn where a cloud at 201 stands, with what hangs from it";

    // Where a unit of the canvas is two of the window's pixels, the half units are whole pixels.
    SDL_Window* window = Window::CurrentOrOffscreen().Handle();
    SDL_SetWindowSize(window, 2 * kCanvasWidth, 2 * kCanvasHeight);
    EXPECT_EQ(WholePixels::Nearest({200.3f, 300.8f}), (Vec2{200.5f, 301}));
    // Puts the shared window back to its usual size for the tests that follow, and shows that
    // rounding goes by whole units again.
    SDL_SetWindowSize(window, kCanvasWidth, kCanvasHeight);
    EXPECT_EQ(WholePixels::Nearest({200.3f, 300.8f}), (Vec2{200, 301}));
}

// A block that a list's first mask does not reach still holds the stencil of the last frame, which a mask that moved
// there must not paint through.
TEST(Drawing, AShapedMaskThatMovesLeavesNoStencilBehind) {
    const auto roundMask = [](Vec2 centre) -> Object& {
        Object& mask = Place(World::Scene(), centre, {100, 100});
        mask.Add<Mask>("fx/dot");
        Box(mask, centre, {100, 100}, kRed);
        return mask;
    };
    // Stands still, far from the other mask, and comes first in the list, so it is the mask that
    // the blocks repainted around the moving one do not reach.
    roundMask({100, 100});
    Object& moving = roundMask({700, 400});
    Window& window = Window::CurrentOrOffscreen();
    window.Present(*BuildDrawList());

    moving.SetPosition({730, 400});
    const std::shared_ptr<const DrawList> list = BuildDrawList();
    window.Present(*list);
    const Bitmap partial = window.Shown();
    // Drops what the window has kept, so the same list is painted whole this time and can be
    // compared with the partial repaint.
    window.Graphics().RepaintAll();
    window.Present(*list);
    EXPECT_TRUE(partial == window.Shown());
}

// What stands still beneath a mover is kept as a picture, which each repaint of the mover copies, and the picture is
// the one that painting everything gives; what moves all over keeps nothing apart.
TEST(Drawing, WhatStandsStillBeneathWhatMovesIsKeptAsAPicture) {
    Image& backdrop = Box(World::Scene(), {680, 384}, {1360, 768}, kBlue);
    Image& glass = Box(World::Scene(), {400, 400}, {400, 400}, kGreen.WithAlpha(0.5f));
    Image& mover = Box(World::Scene(), {400, 400}, {150, 150}, kRed.WithAlpha(0.7f));
    Window& window = Window::CurrentOrOffscreen();
    // A canvas blends as a picture does, where a window's own buffer may round otherwise.
    window.KeepInCanvas(true);
    // Moves the given images, presents the new list to the window and returns it. The list is
    // looked at after Present, as the tests below read its stills and batches.
    const auto frame = [&](std::initializer_list<Image*> moving, float by) {
        for (Image* image : moving) image->object().SetPosition(image->object().Position() + Vec2{by, 0});
        std::shared_ptr<const DrawList> list = BuildDrawList();
        window.Present(*list);
        return list;
    };
    // Draws the list again in one go and asks for exact equality, so a kept picture that was out
    // of date or blended differently by a single level would show.
    const auto paintedWhole = [&](const std::shared_ptr<const DrawList>& list) {
        return window.Shown() == window.Graphics().DrawToBitmap(list, kCanvasWidth, kCanvasHeight);
    };

    // Several frames in which only the mover changes come first, so that what lies beneath has
    // stood still for a while when the list is examined.
    for (int i = 0; i < 10; ++i) frame({&mover}, 1);
    std::shared_ptr<const DrawList> list = frame({&mover}, 3);
    ASSERT_EQ(list->stills.size(), 1u) << "the backdrop and the glass are one picture beneath the mover";
    // The picture holds the first batch, the backdrop and the glass, and the mover is the second
    // batch.
    EXPECT_EQ(list->stills.front(), 1u);
    EXPECT_EQ(list->batches.size(), 2u) << "the mover does not join the batch of the same texture beneath";
    EXPECT_TRUE(paintedWhole(list));
    glass.color = kGreen.WithAlpha(0.6f);
    list = frame({&mover}, 2);
    EXPECT_TRUE(paintedWhole(list)) << "what changes beneath is painted again in its picture";

    // Now all three images move together, so a picture of the lower two would be out of date in
    // each frame.
    for (int i = 0; i < 10; ++i) list = frame({&backdrop, &glass, &mover}, 1);
    EXPECT_THAT(list->stills, testing::IsEmpty()) << "nothing stands still";
    EXPECT_TRUE(paintedWhole(list));
    // The window outlives this test, so later tests get it back as it was.
    window.KeepInCanvas(false);
}

// A turned shape covers only a part of the tiles around it, and a dozen of them across the screen are still a few
// blocks, not the whole picture.
TEST(Drawing, TurnedShapesRepaintOnlyTheTilesTheyCover) {
    Repaint repaint;
    const auto changes = [&] { return repaint.Regions(*BuildDrawList(), kCanvasWidth, kCanvasHeight); };
    Image& bar = Box(World::Scene(), {680, 384}, {700, 6}, kRed);
    bar.object().Rotated(45);
    std::vector<Object*> squares;
    for (int i = 0; i < 12; ++i) {
        squares.push_back(&Box(World::Scene(), {100.f + 230 * (i % 6), i < 6 ? 120.f : 650.f}, {70, 70}, kGreen)
                               .object()
                               .Rotated(30));
    }
    changes();

    // The bar moves by one unit. Turned by 45 degrees it runs from lower left to upper right, and
    // its bounds are about 700 / 1.414 = 495 on a side. The spot 150 right and 150 down is inside
    // those bounds but about 212 from the bar.
    bar.object().SetPosition({681, 384});
    const std::vector<Viewport> moved = changes();
    EXPECT_TRUE(Paints(moved, {680, 384}));
    EXPECT_FALSE(Paints(moved, {680 + 150, 384 - 150})) << "beside the bar, inside its bounds";
    EXPECT_LT(AreaOf(moved), 495 * 495 / 3);

    // A turn of one degree changes each square without moving its centre. The bar stays as it was
    // and must not be painted along with them, though it runs between them.
    for (Object* square : squares) square->Rotated(31);
    const std::vector<Viewport> turned = changes();
    for (const Object* square : squares) EXPECT_TRUE(Paints(turned, square->Position()));
    EXPECT_FALSE(Paints(turned, {680, 384}));
    EXPECT_LT(AreaOf(turned), kCanvasWidth * kCanvasHeight / 5);
}

// A repainted block is handed only the triangles that can paint in it, in their order: not the rest of a row of boxes
// that is one batch, nor two turned bars whose bounds hold the block. The picture is the one that painting all gives.
TEST(Drawing, EachBlockIsHandedOnlyTheTrianglesThatReachIt) {
    std::vector<Object*> row;
    for (int i = 0; i < 10; ++i) row.push_back(&Box(World::Scene(), {300.f + 80 * i, 684}, {40, 40}, kRed).object());
    // The bars cross in the middle of the canvas, and their bounds reach up over the row at y 684.
    // At that height the bars themselves pass near x 380 and 980, far from the box that moves at
    // 700.
    for (const float turn : {45.f, -45.f}) Box(World::Scene(), {680, 384}, {1000, 6}, kRed).object().Rotated(turn);
    Window& window = Window::CurrentOrOffscreen();
    Repaint repaint;
    // Presents the list to the window and passes the same list to a Repaint of the test's own,
    // whose regions and triangles can then be looked at.
    const auto present = [&] {
        const std::shared_ptr<const DrawList> list = BuildDrawList();
        window.Present(*list);
        return std::pair{list, repaint.Regions(*list, kCanvasWidth, kCanvasHeight)};
    };
    present();

    row[5]->SetPosition(row[5]->Position() + Vec2{4, 0});
    const auto [list, regions] = present();
    ASSERT_EQ(list->batches.size(), 1u) << "the boxes and the bars are one batch";
    ASSERT_FALSE(regions.empty());
    const std::vector<std::uint32_t>& all = list->batches.front().indices;
    std::vector<std::uint32_t> handed;
    // Gathers the triangles over all the regions. The match below is exact, so the moved box must
    // be handed out once and nothing else with it.
    for (const Viewport& region : regions) {
        const std::span<const std::uint32_t> triangles = repaint.TrianglesIn(*list, 0, region, 1);
        handed.insert(handed.end(), triangles.begin(), triangles.end());
    }
    // The moved box is the sixth of the row, and each box is two triangles.
    EXPECT_THAT(handed, testing::ElementsAreArray(all.begin() + 5 * 6, all.begin() + 6 * 6));
    EXPECT_THAT(repaint.TrianglesIn(*list, 0, {0, 0, kCanvasWidth, kCanvasHeight}, 1), testing::ElementsAreArray(all));
    EXPECT_THAT(repaint.TrianglesIn(*list, 0, {0, 0, 64, 64}, 1), testing::IsEmpty()) << "a block beyond the batch";

    const Bitmap partial = window.Shown();
    window.Graphics().RepaintAll();
    window.Present(*list);
    EXPECT_TRUE(partial == window.Shown());
}

// What lies wholly under the opaque core of something painted above it is left out of a block, and the picture is the
// one that painting everything gives. Near the core's edge, where filtering reads the texels beyond it, and under a
// faded or a turned copy, all is painted.
TEST(Drawing, WhatLiesWhollyUnderAnOpaqueCoreIsLeftOut) {
    ASSERT_TRUE(Sprite::Mount("page p.png 40 40 0 sprite test/solid 0 0 40 40 40 40 0.5 0.5 0 0 0 0 opaque 0 0 1 1",
                              [](const std::string&) { return QuartersPng(); }));
    struct Case {
        Vec2 at;
        bool hidden;
    };
    // The sprite spans 200 to 400 across, five units to a texel, its faded copy 700 to 900, and a turned one stands
    // above it.
    const Case cases[] = {
        {{300, 300}, true}, {{212, 300}, true}, {{204, 300}, false}, {{800, 300}, false}, {{300, 600}, false}};
    // One box of 4 for each case, in the order of the cases, drawn first so that the sprites lie
    // above. They use another texture than the sprites, which gives the two batches expected
    // below.
    for (const Case& spot : cases) Box(World::Scene(), spot.at, {4, 4}, kRed);
    Place(World::Scene(), {300, 300}, {200, 200}).Add<Image>(Sprite("test/solid"));
    Place(World::Scene(), {800, 300}, {200, 200}).Add<Image>(Sprite("test/solid")).color = kWhite.WithAlpha(0.9f);
    Place(World::Scene(), {300, 600}, {200, 200}).Rotated(30).Add<Image>(Sprite("test/solid"));
    const std::shared_ptr<const DrawList> list = BuildDrawList();
    ASSERT_EQ(list->batches.size(), 2u) << "the boxes, and the sprites above them";

    Repaint repaint;
    const Viewport whole{0, 0, kCanvasWidth, kCanvasHeight};
    // Only lets the Repaint take in the list before it is asked for triangles; the regions are not
    // needed.
    repaint.Regions(*list, whole.width, whole.height);
    const std::vector<std::uint32_t>& boxes = list->batches.front().indices;
    std::vector<std::uint32_t> shown;
    // Builds the expected triangles: six indices for each box that stays visible, in list order.
    // The box at 212 spans 210 to 214, well inside the core, while the one at 204 spans 202 to
    // 206, within about a texel of the edge at 200.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (!cases[i].hidden) shown.insert(shown.end(), boxes.begin() + 6 * i, boxes.begin() + 6 * (i + 1));
    }
    // The last argument is how many batches are painted together. With 2 the sprites count as
    // cover; with 1 the boxes are painted without them, so none may be left out.
    EXPECT_THAT(repaint.TrianglesIn(*list, 0, whole, 2), testing::ElementsAreArray(shown));
    EXPECT_THAT(repaint.TrianglesIn(*list, 0, whole, 1), testing::ElementsAreArray(boxes))
        << "a still picture of the boxes alone holds them all";
    EXPECT_THAT(repaint.TrianglesIn(*list, 1, whole, 2), testing::ElementsAreArray(list->batches[1].indices));

    Window& window = Window::CurrentOrOffscreen();
    window.Graphics().RepaintAll();
    window.Present(*list);
    const Bitmap covered = window.Shown();
    // Leaving triangles out may save work but must not alter a single pixel.
    EXPECT_TRUE(covered == PaintedWhole(window, *list));
}

// What fades so far that no colour is left in it paints nothing, wherever it goes.
TEST(Drawing, WhatShowsNothingRepaintsNothing) {
    Repaint repaint;
    const auto changes = [&] { return repaint.Regions(*BuildDrawList(), kCanvasWidth, kCanvasHeight); };
    // An alpha of 0.001 is 0.255 of 255 and rounds to nothing in eight bits, whereas 0.01 below is
    // 2.55 and still tints a pixel.
    Image& faded = Box(World::Scene(), {300, 300}, {200, 200}, kRed.WithAlpha(0.001f));
    changes();
    faded.object().SetPosition({700, 400});
    EXPECT_THAT(changes(), testing::IsEmpty());
    faded.color = kRed.WithAlpha(0.01f);
    EXPECT_TRUE(Paints(changes(), {700, 400})) << "a faint colour still shows";
}

TEST(Drawing, TheCameraMovesTheWorldButNotCanvases) {
    Camera& camera = World::Scene().AddChild().At(100, 100).Add<Camera>();
    // Half of the canvas's own half height of 384, so the world is shown at twice its size. The
    // box is 50 right of the camera and lands 100 right of the middle, from 770 to 790: 788 is red
    // and 792 is background.
    camera.halfHeight = 192;
    camera.background = kBlue;
    Box(World::Scene(), {150, 100}, {10, 10}, kRed);
    Canvas::Make(World::Scene().AddChild()).AddChild().Anchored(Anchor::TopLeft).Sized(40, 40).Add<Image>(kGreen);

    ExpectOnScreen({{{788, 392}, kRed}, {{792, 384}, kBlue}, {{10, 758}, kGreen}});
    // Turning the camera a quarter to the left turns the world to the right on the screen, so the
    // box moves from the right of the middle to below it. The canvas's green corner stays put.
    camera.object().SetRotation(90);
    ExpectOnScreen({{{680, 284}, kRed}, {{10, 758}, kGreen}});
    EXPECT_LT(Distance(ScreenToWorld({680, 284}), {150, 100}), 0.01f);

    camera.filter = PictureFilter::Crt;
    // The filter blackens the outermost corner, where the blue background was, but must keep the
    // red box clearly visible.
    ExpectOnScreen({{{1, 1}, kBlack}});
    EXPECT_GT(CaptureScreen().At(680, kCanvasHeight - 284).r, 150);
}

TEST(Drawing, MeshesRepeatTheirTextureAndLinesKeepTheirWidth) {
    const TexturePtr texture = Texture::FromBitmap(Quarters());
    texture->repeats = true;
    auto& ground = World::Scene().AddChild().Add<MeshRenderer>();
    ground.sprite = Sprite(texture);
    // The texture coordinates run to 2 across, so the picture repeats once per 100 units. {125,
    // 75} is a quarter into the second copy and above its middle, which is red.
    ground.mesh = {.vertices = {{0, 0}, {0, 100}, {200, 0}, {200, 100}},
                   .triangles = {0, 1, 2, 2, 1, 3},
                   .uv = {{0, 0}, {0, 1}, {2, 0}, {2, 1}}};
    auto& line = World::Scene().AddChild().At(300, 0).Add<LineRenderer>();
    // The doubled point makes a segment of no length, which has no direction of its own and must
    // not spoil the bend. {407, 93} lies in the outer corner of that bend, which the band has to
    // fill.
    line.points = {{0, 100}, {100, 100}, {100, 100}, {100, 200}};
    line.SetWidth(20);
    ExpectOnScreen(
        {{{125, 75}, kRed}, {{175, 25}, kWhite}, {{350, 107}, kWhite}, {{407, 93}, kWhite}, {{350, 113}, kBlack}});

    ExpectedErrors errors;
    // The mesh has vertices 0 to 3, so 4 points past the end. The whole mesh is then dropped with
    // one error, and the line beside it is still drawn.
    ground.mesh.triangles.back() = 4;
    ExpectOnScreen({{{125, 75}, kBlack}, {{350, 107}, kWhite}});
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(Drawing, ATrailFollowsItsObjectAndRunsOut) {
    Object& shell = World::Scene().AddChild().At(100, 100);
    auto& trail = shell.Add<TrailRenderer>();
    trail.SetWidth(10);
    trail.endColor = kWhite;
    for (int i = 0; i < 5; ++i) {
        RunFrames();
        // The last move comes after the last frame run, which leaves the shell at 350. White at
        // 340 shows that the trail is drawn up to where the object is now.
        shell.anchoredPosition.x += 50;
    }
    ExpectOnScreen({{{120, 100}, kWhite}, {{340, 100}, kWhite}});
    RunSeconds(trail.seconds + 0.1f);
    ExpectOnScreen({{{120, 100}, kBlack}, {{340, 100}, kBlack}});
}

TEST(Drawing, ACaptureOutlivesWhatItShows) {
    Image& image = Place(World::Scene(), {200, 600}, {100, 100}).Add<Image>("fx/flame");
    const Bitmap before = CaptureScreen();
    const Sprite capture(CaptureScreenTexture());
    image.object().Destroy();
    // Gives the destroyed image a frame to leave the scene, so that the picture compared below can
    // come from the capture alone.
    RunFrames();
    Canvas::Make(World::Scene().AddChild()).Add<Image>(capture);
    EXPECT_TRUE(CaptureScreen() == before);
}

TEST(Drawing, ACameraCanDrawIntoATextureThatItSees) {
    Camera& camera = World::Scene().AddChild().At(kCanvasCentre).Add<Camera>();
    // About a tenth of the canvas in each direction. The image showing this target stands in the
    // same world that the camera paints into it, so the target is read and written in the same
    // frame.
    camera.target = Texture::RenderTarget(136, 77);
    camera.background = kBlue;
    Box(World::Scene(), {100, 668}, {200, 200}, kRed);
    Place(World::Scene(), {1020, 192}, {680, 384}).Add<Image>(Sprite(camera.target));
    // The image shows the whole view at half size from {680, 0}, so the red box at {100, 668}
    // appears at {730, 334}. Outside the image the window stays black: the camera's blue goes to
    // its target only.
    ExpectOnScreen({{{730, 334}, kRed}, {{1200, 100}, kBlue}, {{400, 400}, kBlack}});
}

TEST(Drawing, PagesLoadWhenShownAndLeaveWithTheirScene) {
    int loads = 0;
    // The size is given beforehand, so a list can be built without loading the page. The comma
    // counts each load and then returns the picture.
    const Sprite page(Texture::FromLoader(40, 40, [&] { return ++loads, QuartersPng(); }));
    Scenes::Register("Empty", [](Object&) {});
    World::Scene().AddChild().Add<Image>(page);
    BuildDrawList();
    EXPECT_EQ(loads, 0);
    DrawFrame();
    EXPECT_GT(DrawFrame().textureBytes, 0u);
    EXPECT_EQ(loads, 1);

    Scenes::Load("Empty");
    // Lets the scene change and then some frames pass in which nothing shows the page, after which
    // it must be gone from the card. The sprite still knows its loader and gets the picture back
    // when shown again.
    RunFrames(5);
    EXPECT_EQ(DrawFrame().textureBytes, 0u);
    World::Scene().AddChild().At(100, 100).Add<Image>(page);
    ExpectOnScreen({{{90, 110}, kRed}});
}

// A battle's result covers the field whole, so the field's backdrops need not stay on the card beneath it.
TEST(Drawing, AWorldHiddenUnderACanvasLetsGoOfItsPicturesUntilItShowsAgain) {
    int loads = 0;
    const Sprite backdrop(Texture::FromLoader(40, 40, [&] { return ++loads, QuartersPng(); }));
    Camera& camera = World::Scene().AddChild().At(kCanvasCentre).Add<Camera>();
    Place(World::Scene(), {100, 100}, {40, 40}).Add<Image>(backdrop);
    Object& cover = Canvas::Make(World::Scene().AddChild());
    Box(cover, {300, 100}, {40, 40}, kWhite);
    // The first frame loads the backdrop, and the second is the one whose bytes are taken for
    // comparison.
    DrawFrame();
    const std::size_t withBackdrop = DrawFrame().textureBytes;

    camera.HideWorld();
    EXPECT_LT(DrawFrame().textureBytes, withBackdrop);
    ExpectOnScreen({{{90, 110}, kBlack}, {{300, 100}, kWhite}});
    EXPECT_EQ(loads, 1);

    // Raising the top layer to the greatest value brings the world back into view, and the
    // backdrop released meanwhile has to be loaded a second time.
    camera.topLayer = std::numeric_limits<int>::max();
    ExpectOnScreen({{{90, 110}, kRed}, {{300, 100}, kWhite}});
    EXPECT_EQ(loads, 2);
}

TEST(Drawing, CoverageIsWhiteOfItsStrengthAndStaysOnTheCardForAsLongAsItLives) {
    const TexturePtr coverage = Texture::Coverage(40, 40);
    const auto show = [&] { Place(World::Scene(), {100, 100}, {40, 40}).Add<Image>(Sprite(coverage)); };
    const std::vector<Spot> halfAndQuarter{
        {{90, 100}, kWhite}, {{110, 110}, {0.5f, 0.5f, 0.5f}}, {{110, 90}, kBlack}, {{130, 100}, kBlack}};
    show();
    coverage->Update(0, 0, 20, 40, std::vector<std::uint8_t>(20 * 40, 255));
    ExpectOnScreen({{{90, 100}, kWhite}, {{110, 110}, kBlack}});
    // Rows count from the top here: the block covers the upper right quarter, so half white
    // appears at {110, 110} and {110, 90} below it stays empty. A strength of 128 is about 0.5 of
    // 255.
    coverage->Update(20, 0, 20, 20, std::vector<std::uint8_t>(20 * 20, 128));
    ExpectOnScreen(halfAndQuarter);

    // A scene that does not show it lets the other textures go, but its blocks are on the card alone.
    Scenes::Register("Empty", [](Object&) {});
    Scenes::Load("Empty");
    RunFrames(5);
    DrawFrame();
    show();
    ExpectOnScreen(halfAndQuarter);

    // A block reaching 50 in a texture of 40, and three bytes for four texels, are refused with an
    // exception. So is updating a texture that was not made as coverage.
    EXPECT_THROW(coverage->Update(30, 30, 20, 20, std::vector<std::uint8_t>(20 * 20)), std::out_of_range);
    EXPECT_THROW(coverage->Update(0, 0, 2, 2, {1, 2, 3}), std::out_of_range);
    EXPECT_THROW(Texture::White()->Update(0, 0, 1, 1, {1}), std::logic_error);
}

TEST(Drawing, SpritesShareSheetsHoweverManyASceneShows) {
    constexpr int kMoreThanASheet = 1400;
    std::string index;
    for (int i = 0; i < kMoreThanASheet; ++i) {
        // Even ones are cut from the red quarter, odd ones from the green.
        index += fmt::format("page p 40 40 0 sprite many/{} {} 2 16 16 16 16 0.5 0.5 0 0 0 0\n", i, 2 + i % 2 * 20);
    }
    ASSERT_TRUE(Sprite::Mount(index, [png = QuartersPng()](const std::string&) { return png; }));
    Scenes::Register("Empty", [](Object&) {});

    // The second scene is drawn on the sheets of the first, with other pictures in the same places.
    for (const int first : {0, 1}) {
        Scenes::Load("Empty");
        RunFrames(5);
        std::vector<Spot> spots;
        for (int i = first; i < kMoreThanASheet; ++i) {
            const Vec2 centre{20.f + i % 50 * 20, 20.f + i / 50 * 20};
            World::Scene().AddChild().At(centre).Add<Image>(Sprite(fmt::format("many/{}", i)));
            spots.push_back({centre, i % 2 == 0 ? kRed : kGreen});
            // Draws once in the middle, so the sheets already hold some of the sprites when the
            // rest arrive.
            if (i == 100) DrawFrame();
        }
        EXPECT_EQ(DrawFrame().drawCalls, 2);
        ExpectOnScreen(spots);
    }
}

TEST(Sprites, FaultsAreReportedAndDrawNothing) {
    const auto junk = [](const std::string&) { return "not a picture"; };
    // In turn: a sprite before any page, a sprite whose numbers break off, a page far too wide,
    // and a stray word at the end. A failed Mount must not leave the sprite behind.
    for (const char* index : {"sprite bad/a 0 0 4 4 4 4 0 0 0 0 0 0", "page p 4 4 0 sprite bad/a 0 0 4",
                              "page p 99999 4 0", "page p 4 4 0 sprite bad/a 0 0 4 4 4 4 0 0 0 0 0 0 junk"}) {
        EXPECT_FALSE(Sprite::Mount(index, junk)) << index;
    }
    EXPECT_FALSE(Sprite::Exists("bad/a"));
    EXPECT_FALSE(Texture::FromPng("not a picture"));

    ExpectedErrors errors;
    EXPECT_FALSE(Sprite("bad/a"));
    // Mounting succeeds although the page cannot be read, as the page is loaded only when it is
    // drawn. The two errors are the unknown name above and this page; the second drawing does not
    // report it again.
    ASSERT_TRUE(Sprite::Mount("page p 4 4 0 sprite bad/a 0 0 4 4 4 4 0 0 0 0 0 0", junk));
    Place(World::Scene(), {50, 50}, {40, 40}).Add<Image>("bad/a");
    ExpectOnScreen({{{50, 50}, kBlack}});
    DrawFrame();
    EXPECT_EQ(errors.lines.size(), 2u);
}

// Its label leaves a page of glyphs on the card, so it comes after the tests that count those.
TEST(Drawing, WhatLiesBeneathAStillIsOnePictureUntilItChangesInAWayThatShows) {
    Object& scene = World::Scene();
    Image& beneath = Box(scene, {100, 100}, {40, 40}, kRed);
    Label& words = Place(scene, {600, 600}, {300, 80}).Add<Label>("one");
    // Covers the whole canvas in half black, so what lies beneath appears at half strength: red as
    // {0.5, 0, 0}. The box hung from it is above the veil and outside the picture.
    Image& veil = Box(scene.AddChild().Sorted(1), kCanvasCentre, kCanvasSize, Color{0, 0, 0, 0.5f});
    Image& above = Box(veil.object(), {400, 100}, {40, 40}, kBlue);
    auto& still = veil.object().Add<StillBeneath>();
    RunFrames();
    // Tells a repaint by counting points. The picture, the veil and the box above are four points
    // each, so more than twelve means that the objects beneath were in the list themselves. Each
    // call also builds a frame's list and so moves the state on.
    const auto paintsBeneath = [] { return BuildDrawList()->points.size() > 3 * 4; };  // the picture, veil, box above
    // Captures the same scene with the still switched off, and switches it back on afterwards. The
    // picture has to be taken again after that, which the two BuildDrawList calls further down see
    // to.
    const auto live = [&] {
        still.SetEnabled(false);
        const Bitmap whole = CaptureScreen();
        still.SetEnabled(true);
        return whole;
    };
    EXPECT_TRUE(paintsBeneath()) << "a picture is taken of what has stood for a frame";
    EXPECT_FALSE(paintsBeneath());
    const Bitmap held = CaptureScreen();
    EXPECT_TRUE(held == live()) << "the picture is what a full painting shows";
    BuildDrawList();
    BuildDrawList();

    // Moving a box beneath does not renew the picture, so the box is still seen at 100. The one
    // above is drawn live and goes to 500 at once.
    beneath.object().SetPosition({200, 100});
    above.object().SetPosition({500, 100});
    ExpectOnScreen({{{100, 100}, {0.5f, 0, 0}}, {{200, 100}, kBlack}, {{400, 100}, kBlack}, {{500, 100}, kBlue}});

    words.text = "two";
    EXPECT_TRUE(paintsBeneath());
    EXPECT_FALSE(paintsBeneath()) << "a new text takes the picture again";
    // The new text renewed the picture while the box stood at 200, so that is where it now
    // appears, and its move to 300 stays unseen.
    beneath.object().SetPosition({300, 100});
    ExpectOnScreen({{{200, 100}, {0.5f, 0, 0}}, {{300, 100}, kBlack}});
    // So does a renderer that comes.
    Image& came = Box(scene, {700, 100}, {40, 40}, kGreen);
    BuildDrawList();
    BuildDrawList();
    // The picture was renewed for the new box while the red one stood at 300, so this move back to
    // 200 does not show either.
    beneath.object().SetPosition({200, 100});
    ExpectOnScreen({{{200, 100}, kBlack}, {{300, 100}, {0.5f, 0, 0}}, {{700, 100}, {0, 0.5f, 0}}});
    came.color = kBlue;
    EXPECT_FALSE(paintsBeneath()) << "a colour stands still, as a pulse beneath does";
    came.sprite = Sprite(Texture::FromBitmap(Quarters()));
    EXPECT_TRUE(paintsBeneath());
    EXPECT_FALSE(paintsBeneath()) << "a new sprite takes the picture again";
    for (int frame = 0; frame < 3; ++frame) {
        words.text = std::to_string(frame);
        EXPECT_TRUE(paintsBeneath()) << "what keeps changing is painted live";
    }

    // Without the still the scene is painted as it is, and the red box is seen where it really
    // stands, at 200.
    still.SetEnabled(false);
    ExpectOnScreen({{{200, 100}, {0.5f, 0, 0}}, {{300, 100}, kBlack}});
}

}  // namespace

// Draws as its kind does, and counts how often.
template <class Kind>
class Counted final : public Kind {
public:
    using Kind::Kind;

    void Draw(Painter& painter) override {
        // Counts calls to Draw itself, so a renderer that was culled keeps its count.
        ++draws;
        Kind::Draw(painter);
    }

    int draws = 0;
};

// Where a renderer's shapes land on the canvas, painted without a clip.
Rect Painted(Renderer& renderer) {
    // Runs one renderer through a painter and batcher of its own, without a window. The world
    // matrix stands in for the one to the canvas, so the result is in world units.
    DrawList list;
    Batcher batcher(list);
    Painter painter(batcher);
    constexpr Rect kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    painter.Begin({.localToCanvas = renderer.object().WorldMatrix(), .worldToCanvas = {}, .clip = kEverywhere});
    renderer.Draw(painter);
    // Ends the run so that its shapes are in the list before the points are read.
    batcher.EndRun();
    if (list.points.empty()) return {};
    // Starts from the first point and not from an empty rectangle, which would draw the origin
    // into the bounds.
    Rect painted{list.points.front().position, list.points.front().position};
    for (const DrawList::Point& point : list.points) painted = painted.Union({point.position, point.position});
    return painted;
}

Label& Text(Object& parent, Vec2 centre, Vec2 box, std::string text, float size = 30) {
    return Place(parent, centre, box).Add<Label>(std::move(text), size);
}

TEST(Culling, EveryRendererPaintsOnlyInsideItsReach) {
    MountQuarters();
    Object& scene = World::Scene();
    // Boxes far too small for their text, which shrinks, is cut and still spills out; marks, tails, outlines,
    // shadows, bold, right-to-left and wrapped text.
    Text(scene, {100, 100}, {30, 10}, "الغُرَير", 40);
    Text(scene, {300, 100}, {200, 40},
         "گفت‌وگوی امشبِ کلان، تا دیروقت ادامه داشت و همه خندیدند", 26)
        .wrap = true;
    Label& outlined = Text(scene, {600, 100}, {120, 30}, "بِسْمِ اللَّهِ الرَّحْمَٰنِ", 28);
    outlined.outlineWidth = 0.3f;
    outlined.shadowOffset = {0.2f, -0.25f};
    Label& tagged = Text(scene, {900, 100}, {60, 20}, "<b>Bold</b> and <color=#ff0000>red</color> fjord", 24);
    tagged.tags = true;
    tagged.align = TextAlign::Right;
    tagged.verticalAlign = VerticalAlign::Bottom;
    Label& start = Text(scene, {1100, 100}, {400, 60}, "سطح ۱۲ — Level 12", 30);
    start.align = TextAlign::Start;
    start.verticalAlign = VerticalAlign::Top;
    Text(scene, {100, 300}, {20, 20}, "한국어 글자", 36).outlineWidth = Label::kThickOutline;
    Text(scene, {300, 300}, {50, 50}, "tiny", 0.5f);
    Text(scene, {500, 300}, {90, 40}, "Ýçgj Ąţ", 40).object().Rotated(30).scale = {-1.5f, 1};

    // Boxes that their text just fills, so that only its ink reaches out: marks above, tails below, swashes aside.
    const std::pair<const char*, VerticalAlign> fitted[] = {
        {"الغُرَيرُ يُحِبُّ", VerticalAlign::Top}, {"ژیگ چیق یِ", VerticalAlign::Bottom}, {"fjordy Qg", VerticalAlign::Top}};
    float x = 700;
    for (const auto& [text, verticalAlign] : fitted) {
        // The label is made without a size because it must exist to be measured. It then gets its
        // preferred width and the height its text needs at that width.
        Label& label = Text(scene, {x += 150, 700}, {}, text, 14);
        label.verticalAlign = verticalAlign;
        label.object().Sized(label.PreferredWidth(), label.PreferredHeight(label.PreferredWidth()));
    }

    // Slices whose borders shrink, tiles, fits, fills, flips and sprites at their own size.
    Place(scene, {700, 300}, {16, 40}).Add<Image>("test/sliced").detailScale = 3;
    Place(scene, {800, 300}, {100, 40}).Add<Image>("test/corner", Image::Fit::Tile).detailScale = 0.7f;
    Place(scene, {900, 300}, {200, 40}).Add<Image>("test/corner", Image::Fit::KeepAspect).flipY = true;
    Image& filled = Place(scene, {1000, 300}, {80, 80}).Add<Image>("test/sliced");
    filled.fill = Image::Fill::Clockwise;
    filled.fillAmount = 0.6f;
    scene.AddChild().At(100, 500).Add<Image>("test/corner").flipX = true;
    scene.AddChild().At(200, 500).Rotated(45).Add<Image>("test/corner").flipY = true;

    // A hairpin bend, where the band's edge reaches furthest from its points, in the object's space and the world's.
    auto& bend = scene.AddChild().At(400, 500).Rotated(20).Add<LineRenderer>();
    bend.points = {{0, 0}, {100, 0}, {0, 10}};
    bend.startWidth = 30;
    auto& rope = scene.AddChild().At(900, 900).Add<LineRenderer>();
    rope.points = {{600, 500}, {700, 560}, {650, 450}};
    // These points are world places on an object that stands elsewhere, at {900, 900}. Its reach
    // must be given in the world, which the check below takes as it is instead of transforming it.
    rope.worldSpace = true;
    rope.sprite = "test/corner";
    Object& shell = scene.AddChild().At(800, 500);
    auto& trail = shell.Add<TrailRenderer>();
    trail.SetWidth(12);
    for (int i = 0; i < 4; ++i) {
        RunFrames();
        shell.anchoredPosition += {40, i * 15.f};
    }
    auto& mesh = scene.AddChild().At(1100, 500).Scaled(-2).Add<MeshRenderer>();
    mesh.mesh = {.vertices = {{0, 0}, {30, 60}, {-40, 10}}, .triangles = {0, 1, 2}};

    int checked = 0;
    for (const DrawItem& item : DrawOrder()) {
        const std::optional<Renderer::Extent> reach = item.renderer->Reach();
        // A renderer that cannot tell its reach gives none, which would leave nothing to check, so
        // each one here has to give it. For the same reason it must also paint something.
        ASSERT_TRUE(reach) << item.renderer->object().name;
        const Rect bounds = reach->inWorld ? reach->area : item.toScreen.Bounds(reach->area);
        const Rect painted = Painted(*item.renderer);
        ASSERT_FALSE(painted.IsEmpty()) << checked;
        // The sharpest corner takes a band's edge exactly as far as its reach, give or take the rounding.
        constexpr float kRounding = 0.01f;
        EXPECT_TRUE(painted.min.x >= bounds.min.x - kRounding && painted.min.y >= bounds.min.y - kRounding &&
                    painted.max.x <= bounds.max.x + kRounding && painted.max.y <= bounds.max.y + kRounding)
            << "item " << checked;
        ++checked;
    }
    // 11 labels, 6 images, 2 lines, a trail and a mesh; a renderer missing from the draw order
    // would otherwise go unchecked.
    EXPECT_EQ(checked, 21);
}

TEST(Culling, ARendererWhollyOutsideItsMaskIsNotDrawnAndOnePartlyInsideIsDrawnWhole) {
    // The mask lets through 530 to 830 across and 334 to 434 up. The image at y 334 is half inside
    // it, and the one at y 300 ends at 320, wholly below it.
    Object& window = Place(World::Scene(), {680, 384}, {300, 100});
    window.Add<Mask>();
    Object& content = window.AddChild();
    const auto image = [&](Vec2 centre) -> auto& {
        return Place(content, centre, {40, 40}).Add<Counted<Image>>(kRed);
    };
    const auto label = [&](Vec2 centre, std::string text) -> auto& {
        auto& shown = Place(content, centre, {200, 40}).Add<Counted<Label>>(std::move(text), 30);
        shown.outlineWidth = Label::kThickOutline;
        return shown;
    };
    const auto line = [&](Vec2 from) -> auto& {
        auto& band = Place(content, from, {}).Add<Counted<LineRenderer>>();
        band.points = {{0, 0}, {100, 0}};
        band.SetWidth(10);
        return band;
    };
    auto& partImage = image({560, 334});
    auto& partLabel = label({760, 440}, "갈매기 바다");
    auto& partLine = line({780, 336});
    auto& hiddenImage = image({560, 300});
    auto& hiddenLabel = label({680, 500}, "하늘 구름");
    auto& hiddenLine = line({680, 600});
    // Sparks cannot tell where they will be without working it out, so they are always drawn.
    Object& sparks = content.AddChild().At(680, 100);
    auto& hiddenSparks = sparks.Add<Counted<ParticleSystem>>(ParticleSettings{.sprite = "fx/dot", .bursts = {{0, 5}}});
    // Points in the world that lie in view, on an object that does not.
    auto& worldLine = content.AddChild().At(2000, 2000).Add<Counted<LineRenderer>>();
    worldLine.points = {{620, 384}, {660, 384}};
    worldLine.worldSpace = true;
    worldLine.SetWidth(8);
    // Moves the world on so that the sparks burst. The counts below are from the one capture in
    // ExpectOnScreen, as running frames does not draw.
    RunFrames();

    ExpectOnScreen({{{560, 350}, kRed}, {{560, 330}, kBlack}, {{640, 384}, kWhite}});
    EXPECT_EQ(partImage.draws, 1);
    EXPECT_EQ(partLabel.draws, 1);
    EXPECT_EQ(partLine.draws, 1);
    EXPECT_EQ(worldLine.draws, 1);
    EXPECT_EQ(hiddenSparks.draws, 1);
    EXPECT_EQ(hiddenImage.draws + hiddenLabel.draws + hiddenLine.draws, 0);

    // Its letters were asked for all the same, in their turn, so that they keep the places on the atlas that decide
    // how every other text is filtered.
    const std::size_t glyphs = GlyphAtlas::Shared().GlyphCount();
    SetCulling(false);
    CaptureScreen();
    SetCulling(true);
    EXPECT_EQ(hiddenLabel.draws, 1);
    EXPECT_EQ(GlyphAtlas::Shared().GlyphCount(), glyphs);
}

TEST(Culling, ScrolledListsLookTheSameWithAndWithout) {
    MountQuarters();
    struct List {
        Vec2 centre;
        float turn, mirror;
        std::string line;
        float outline;
        Vec2 shadow;
    };
    const List lists[] = {{{250, 384}, 0, 1, "پیام {} از گفت‌وگوی امشب", Label::kThickOutline, {}},
                          {{680, 384}, 12, 1, "الرِّسالةُ {} مِن حديثِ الليل", 0, {0.1f, -0.12f}},
                          {{1110, 384}, 0, -1, "<b>Line {}</b> of the evening's talk", 0.2f, {}}};
    std::vector<Counted<Label>*> lines;
    for (const List& list : lists) {
        Object& window = Place(World::Scene(), list.centre, {380, 500}).Rotated(list.turn);
        window.scale.x = list.mirror;
        window.Add<Mask>();
        // Scrolled so that rows stand across both edges, and a long way down.
        Object& content = window.AddChild().At(0, 700.3f);
        // Rows are 41 apart in a window of 500, so only about 13 of the 60 in each list are in
        // view. The fraction in the scroll keeps edges off whole pixels, where a slight difference
        // is more likely to show.
        for (int row = 0; row < 60; ++row) {
            Object& place = content.AddChild().Sized(360, 38).At(0, 250 - row * 41.f);
            place.Add<Image>("test/sliced").color = kWhite.WithAlpha(0.6f);
            auto& line =
                place.AddChild().Sized(340, 30).Add<Counted<Label>>(fmt::format(fmt::runtime(list.line), row), 24);
            line.tags = true;
            line.align = TextAlign::Start;
            line.outlineWidth = list.outline;
            line.shadowOffset = list.shadow;
            lines.push_back(&line);
        }
    }
    const Bitmap culled = CaptureScreen();
    SetCulling(false);
    const Bitmap whole = CaptureScreen();
    SetCulling(true);
    EXPECT_TRUE(culled == whole);
    // A line in view is drawn in both captures and one out of view only in the second. Of the 180
    // lines about 140 are out of view, so more than 120 must have been drawn just once.
    EXPECT_GT(std::ranges::count(lines, 1, &Counted<Label>::draws), 120);  // skipped once, drawn once
}

// Layers over the whole canvas, and particles crowded into a corner or scattered over it, each a run of its own
// among three textures: every run is held against a few of the areas painted before it, however many there are.
TEST(Batching, EachRunLooksAtAFewAreasWhateverCameBefore) {
    const std::array textures = {Texture::FromBitmap(Bitmap(4, 4)), Texture::FromBitmap(Bitmap(4, 4)),
                                 Texture::FromBitmap(Bitmap(4, 4))};
    const auto areasVisited = [&](int runs, int layerEvery, float spread) {
        // A fixed seed gives the same scene each time, and the shorter run is the beginning of the
        // longer one.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(0, spread), size(10, 20);
        DrawList list;
        Batcher batcher(list);
        for (int i = 0; i < runs; ++i) {
            const Vec2 at{place(random), place(random) * kCanvasHeight / kCanvasWidth};
            // Each area is either a layer over the whole canvas or a small box. With 1000000 only
            // the first run is a layer, as no test makes that many runs.
            const Rect area = i % layerEvery == 0 ? kCanvasRect : Rect::Around(at, {size(random), size(random)});
            // Each run has another texture than the one before, so it cannot simply join it and
            // has to look back at what was painted earlier.
            AddRectangle(batcher, textures[i % textures.size()], area);
        }
        batcher.EndRun();
        return static_cast<double>(batcher.AreasVisited()) / runs;
    };
    const struct {
        int layerEvery;
        float spread;
    } cases[] = {{1, 0}, {3, kCanvasWidth}, {1000000, 200}, {1000000, kCanvasWidth}};
    for (const auto& [layerEvery, spread] : cases) {
        const double few = areasVisited(1000, layerEvery, spread), many = areasVisited(16000, layerEvery, spread);
        // Sixteen times the runs may at most double the average of areas looked at per run, plus
        // 20. Looking through everything painted before would make that average grow about
        // sixteenfold.
        EXPECT_LT(many, 2 * few + 20) << "a layer every " << layerEvery << " runs, spread over " << spread;
    }
}
