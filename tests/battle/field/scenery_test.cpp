/*
 * Tests the scenery of a battle, from the map builder to the moving pieces of the background.
 * BuildMap runs the Python builder in a throwaway folder and returns its complaint, which the Maps
 * test compares with the expected wording. The Arenas tests that read tables/arenas.json stage
 * whatever it lists, so a new row is covered without a change here. The Scenery tests use no
 * battlefield; apart from the stamp, they build their object with Make, set its fields, let time
 * run where the piece moves, and read the result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "battle/field/objects/battle_object.h"
#include "battle/field/scenery/background.h"
#include "battle/field/scenery/lines.h"
#include "battle/field/scenery/shapes.h"
#include "battle/field/scenery/sky.h"
#include "battle/field/scenery/texture_stamp.h"
#include "battle/field/scenery/waving_meshes.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "net/json.h"
#include "tests/support/battlefield.h"
#include "tests/support/frames.h"

namespace {

using Arenas = BattlefieldTest;

// Runs the map builder on one map, listed in one arena with `objects` objects, and gives what it complained of.
std::string BuildMap(std::string_view map, int objects) {
    // The process id keeps test runs that go on side by side out of each other's folder. Calls
    // within one process share the name, which works because each call removes the folder before
    // it returns.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("craterline-maps-{}", getpid());
    std::filesystem::create_directories(folder / "maps");
    std::filesystem::create_directories(folder / "tables");
    WriteFile(folder / "maps/maps.json", fmt::format("[{}]", map));
    // The doubled braces are fmt's way of writing one brace. The arena lists map 5 whatever map
    // was given, and that is how a map with another id brings out the complaint about a missing
    // one.
    WriteFile(folder / "tables/arenas.json",
              fmt::format(R"([{{"id": 1, "maps": [{{"id": 5, "objects": {}}}]}}])", objects));

    // The folder serves as both arguments of the script, and its error output goes to a file
    // there. The script's path is relative, so the tests must run from the directory that holds
    // tools.
    const auto command =
        fmt::format("/usr/bin/python3 -B tools/assets/maps.py '{0}' '{0}' 2>'{0}/faults'", folder.string());
    const bool built = std::system(command.c_str()) == 0;
    // The complaint has to be read before the folder is removed. If there is no such file, the
    // result is empty and matches none of the expected texts.
    const std::string result = built ? "built" : ReadFile(folder / "faults").value_or("");
    std::filesystem::remove_all(folder);
    return result;
}

TEST(Maps, BreakingARuleStopsTheBuildAndNamesTheMapAndTheRule) {
    constexpr const char* kMeadow = R"({"id": 5, "name": "Meadow", "starts": [190, 260, 330],
        "ground": [[0, 300], [680, 250]], "objects": [["crate", 680]]})";
    // Each faulty map breaks one rule on purpose. In Crowded, the start at 190 is 110 from the
    // crate at 300 and passes, while the one at 260 is 40 away. Cliff climbs 80 within 60, far
    // more than the 8 in 10 that the arena test below allows.
    const std::pair<std::string, const char*> cases[] = {
        {kMeadow, "built"},
        {R"({"id": 5, "name": "Cliff", "starts": [190, 260, 330], "ground": [[0, 300], [60, 380], [680, 300]],
            "objects": [["crate", 680]]})",
         "map 5 (Cliff): its ground rises 15 in 10 at x 20"},
        {R"({"id": 5, "name": "Pit", "starts": [190, 260, 330], "ground": [[0, 300], [680, 190]],
            "objects": [["crate", 680]]})",
         "map 5 (Pit): its ground is 198 high at x 560, outside 200 to 430"},
        {R"({"id": 5, "name": "Crowded", "starts": [190, 260, 330], "ground": [[0, 300], [680, 250]],
            "objects": [["crate", 300], ["crate", 680]]})",
         "the start at x 260 is 40 from the crate at x 300, less than 80"},
        {R"({"id": 6, "name": "Elsewhere", "starts": [190], "ground": [[0, 300], [680, 300]], "objects": []})",
         "arenas.json lists map 5, which maps.json does not have"},
    };
    for (const auto& [map, expected] : cases) EXPECT_THAT(BuildMap(map, 1), testing::HasSubstr(expected));
    // The middle object stands on the mirror's line, and so counts once.
    EXPECT_THAT(BuildMap(kMeadow, 2), testing::HasSubstr("arenas.json gives it 2 objects, but mirrored it has 1"));
}

TEST_F(Arenas, EveryListedMapLoadsWithItsObjectsAndIsPlayable) {
    const Json arenas = Json::Parse(ReadFile(AssetPath("tables/arenas.json")).value());
    for (const Json& arena : arenas.Items()) {
        for (const Json& map : arena["maps"].Items()) {
            SCOPED_TRACE(map["id"].Int());
            StageBattlefield(map["id"].Int(), {}, arena["id"].Int());
            // The table counts objects as they stand on the field, after mirroring.
            EXPECT_EQ(Count(TerrainManager::battleObjects), map["objects"].Int());
            // Starts at 10 because the slope check looks 10 back, and ends at the right edge of
            // the field.
            for (float x = 10; x <= 1360; x += 10) {
                EXPECT_TRUE(GroundAt(x) >= 200 && GroundAt(x) <= 430) << x;
                EXPECT_LE(std::abs(GroundAt(x) - GroundAt(x - 10)), 8) << "too steep to drive at " << x;
            }
            for (const int start : TerrainManager::tankPositionsLeft) {
                for (const auto& object : TerrainManager::BattleObjectTransforms) {
                    // The same distance that the builder demands, checked here on what was really
                    // loaded.
                    EXPECT_GE(std::abs(object->Position().x - static_cast<float>(start)), 80);
                }
            }
        }
    }
}

TEST_F(Arenas, EveryArenaHasABackgroundThatRunsWithoutAMissingPicture) {
    const Json table = Json::Parse(ReadFile(AssetPath("tables/arenas.json")).value());
    // The tutorial's arena is put in by hand beside those of the table.
    std::vector<int> arenas{kTutorialArena};
    for (const Json& row : table.Items()) arenas.push_back(row["id"].Int());
    for (const int arena : arenas) {
        SCOPED_TRACE(arena);
        StageBattlefield();
        ASSERT_TRUE(Scenes::Exists(BackgroundSceneName(arena)));
        // The background is loaded on top of the staged battlefield, which stays as it is.
        Scenes::LoadAdditive(BackgroundSceneName(arena));
        game.Wait(1);
        battleBackground::instance->FitTo(1361);
        // Fitted to 1361, it stands at 680, the middle of a field that runs from 0 to 1360.
        EXPECT_EQ(World::Find("BattleBack")->Position(), (Vec2{680, 0}));
    }
}

TEST_F(Arenas, TheTutorialAndUnknownBackgroundsHaveAnArena) {
    // Arena 9 has no background of its own and falls back to that of arena 1. The tutorial step
    // set below then overrides the staged arena without a new staging.
    StageBattlefield(kFlatMap, {}, 9);
    EXPECT_EQ(ShownArena(), 1);
    TutorialManager::SetStep(step::Completion, 0);
    EXPECT_EQ(BackgroundSceneName(ShownArena()), "battleSceneBackTutorial");
}

template <class T, class Look, class... Args>
T& Make(Args... lookArgs) {
    // The look goes on first, so it is already there when the component is added. The arguments
    // are captured by copy.
    return Instantiate<T>([=](Object& root) {
        root.Add<Look>(lookArgs...);
        root.Add<T>();
    });
}

TEST(Scenery, AStalkKeepsItsLengthHoweverItBends) {
    auto& stalk = Make<TuskoFoliage, MeshRenderer>();
    stalk.wind = 90;
    for (int i = 0; i < 8; ++i) {
        RunSeconds(0.5f);
        const std::vector<Vec2>& grid = stalk.renderer->mesh.vertices;
        // A row has four vertices; halving the sum of its outer two gives the middle of the stalk
        // at that height.
        const auto middle = [&](int row) { return (grid.at(4 * row) + grid.at(4 * row + 3)) / 2; };
        EXPECT_NEAR(Distance(middle(1), middle(2)), 50, 0.01f);
        // A positive product means that the stalk leans to the side its offset points to.
        EXPECT_GT(middle(2).x * stalk.offset, 0);
    }
    // Three rows of four vertices make six quads, which is 12 triangles or 36 indices.
    EXPECT_EQ(stalk.renderer->mesh.triangles.size(), 36u);
}

TEST(Scenery, ACloudComesBackFromTheLeft) {
    auto& cloud = Make<ClaudController, Image>("field/cloud_flat");
    // Starts beyond the right edge, so it should wrap round at once; the tolerance leaves room for
    // its drift since then.
    cloud.object().At(1550, 600);
    RunSeconds(0.2f);
    EXPECT_NEAR(cloud.object().Position().x, -200 - 248, 12);
}

TEST(Scenery, ARayIsBrightestHalfWayThroughItsSweep) {
    auto& ray = Make<RayController, Image>("field/ray");
    ray.BeginDeg = 30;
    ray.EndDeg = -30;
    RunFrames();
    // Brightness follows a parabola, not a straight line: at 15 of 30 degrees it is 1 - 0.5 * 0.5
    // = 0.75.
    for (const auto& [deg, alpha] : {std::pair{30.f, 0.f}, {0.f, 1.f}, {-30.f, 0.f}, {15.f, 0.75f}}) {
        ray.deg = deg;
        RunFrames();
        EXPECT_FLOAT_EQ(ray.sp->color.a, alpha) << deg;
    }

    auto& gauge = Make<WaveController, Image>();
    // A value without a maximum must leave the gauge empty instead of dividing by zero.
    gauge.value = 5;
    RunSeconds(1);
    EXPECT_EQ(gauge.object().Require<Image>().fillAmount, 0) << "a gauge with no maximum";
}

TEST(Scenery, ABoltRunsFromItsSourceToItsTarget) {
    auto& bolt = Make<Lightning, LineRenderer>();
    bolt.lr = bolt.object().Get<LineRenderer>();
    bolt.CreateBolt({10, 200}, {10, 100});
    ASSERT_EQ(bolt.lr->points.size(), 26u);
    // Points are relative to the source. The target lies 100 below it, so the last y is near -100,
    // and -70 leaves room for the jagged path.
    EXPECT_EQ(bolt.lr->points[1], Vec2{});
    EXPECT_LT(bolt.lr->points.back().y, -70);
}

TEST(Scenery, AGaugeSettlesOnItsClampedValue) {
    auto& gauge = Make<WaveController, Image>();
    gauge.max = 200;
    gauge.value = 500;
    RunSeconds(1);
    // After a second the gauge is still on its way, at about 120 of 200. Later it stands on
    // exactly 200, so it arrives and does not just come ever closer.
    EXPECT_NEAR(gauge.object().Require<Image>().fillAmount, 0.6f, 0.05f);
    RunSeconds(5);
    EXPECT_EQ(gauge.displayedValue, 200);
}

TEST(Scenery, ShapesFollowTheirMeasures) {
    auto& circle = Make<MeshCircle, MeshRenderer>();
    auto& wedge = Make<MeshHadaf, MeshRenderer>();
    wedge.SetPower(55);
    RunFrames();
    // The last triangle ends on vertex 1, which closes the circle.
    EXPECT_EQ(circle.object().Require<MeshRenderer>().mesh.triangles.back(), 1);
    EXPECT_NEAR(wedge.object().Require<MeshRenderer>().mesh.vertices[3].y, 127.5f * 0.12186935f, 0.001f);
    EXPECT_EQ(wedge.object().Require<MeshRenderer>().color, (Color{1, 0.5f, 0.5f, 0.7f}));
}

TEST(Scenery, ARibbonTrailsBehindItsLeader) {
    auto& ribbon = Make<LineRendererTank7Test, LineRenderer>();
    ribbon.lineRend = ribbon.object().Get<LineRenderer>();
    ribbon.targetDir = ribbon.object().At(50, 50).Rotated(90);
    ribbon.length = 3;
    ribbon.targetDist = 10;
    ribbon.smoothSpeed = 0.1f;
    RunSeconds(2);
    // Turned by 90, the ribbon runs upwards in steps of 10 from its leader at (50, 50): the third
    // point settles at (50, 70).
    EXPECT_LT(Distance(ribbon.lineRend->points.at(2), {50, 70}), 0.1f);
}

TEST(Scenery, ADashedLineMarchesAndFollowsItsEnds) {
    auto& dashes = Make<DashedLine, LineRenderer>();
    dashes.Init({}, {10, 0}, 0, 0);
    // Once this runs, the places of the two objects replace the ends given to Init.
    auto& tie = dashes.object().Add<CustomLineRenderBetween2Objects>();
    tie.target1 = World::Scene().AddChild("from").At(5, 6);
    tie.target2 = World::Scene().AddChild("to").At(70, 80);
    RunSeconds(1.25f);
    EXPECT_NEAR(dashes.line->tileOffset, 0.25f, 0.05f);
    EXPECT_EQ(dashes.line->points, (std::vector<Vec2>{{5, 6}, {70, 80}}));
}

TEST(Scenery, AStampIsCutOffAtTheEdge) {
    TestTextureDrawing drawing;
    drawing.tex = Bitmap(101, 101, {0, 0, 255, 255});
    drawing.src = Bitmap(4, 4, {200, 0, 9, 255});
    drawing.Stamp();
    // The corner takes the stamp's red but keeps its own blue of 255 instead of the stamp's 9, so
    // the stamp is blended in. The pixel beside it stays untouched, as the rest of the stamp falls
    // outside.
    EXPECT_EQ(drawing.tex.At(100, 100), (Pixel{200, 0, 255, 255}));
    EXPECT_EQ(drawing.tex.At(99, 100), (Pixel{0, 0, 255, 255}));
}

}  // namespace
