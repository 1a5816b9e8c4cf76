/*
 * Follows the ground of a battlefield from map text to what is drawn and collided with. Map text
 * is parsed into a height line; most other cases stage a battlefield and blast craters into
 * TerrainManager's shared vertices. They then look for the change in the walls, placed objects,
 * meshes, collider, grass and the list of tanks to be set down. That line is static state, so the
 * case with many blasts works on copies of it.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/field/controls/player_aim.h"
#include "battle/field/layers.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/crater_mark.h"
#include "battle/field/terrain/map_file.h"
#include "battle/field/terrain/surface.h"
#include "battle/shot/launcher.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/battlefield.h"
#include "tests/support/expected_errors.h"
#include "tools/harness/stages/proving_ground.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Terrain = BattlefieldTest;

// Heights are counted down from 600 in the text: 290 becomes 310, and the floor 432 becomes 168.
// The stray spaces, the blank line and the doubled comma must be tolerated, so "20,,280" still
// gives x 20 and height 320.
const std::string kSmallMap =
    "4,10,600,ignored\n432\n\n0,300,1\n10, 290 ,0\n20,,280, "
    "\n30,270\nobjects:2\n3,25\n1,10,1.5,-1\nstarts:1,2,3,4,5,6\nend";

TEST(MapFile, ReadsEveryField) {
    for (const std::string& text : {kSmallMap, ReplaceAll(ReplaceAll(kSmallMap, "\n\n", "\n"), "\n", "\r\n")}) {
        const MapFile map = MapFile::Parse(text);
        EXPECT_EQ(map.width, 30);
        EXPECT_EQ(map.minGroundY, 168);
        EXPECT_EQ(map.line, (HeightLine{{0, 0}, {0, 300}, {10, 310}, {20, 320}, {30, 330}, {30, 0}}));
        // A flag of 1 means not bare, while 0 or a blank one means bare. The row for x 30 has no
        // flag and gets no entry.
        EXPECT_THAT(map.bare, ElementsAre(Pair(0, false), Pair(10, true), Pair(20, true)));
        // Missing third and fourth numbers become 1. The last values, 7 and 8, match the rows'
        // zero-based places in the text when the blank line is not counted.
        EXPECT_THAT(map.objects,
                    ElementsAre(testing::FieldsAre(3, 25, 1, 1, 7), testing::FieldsAre(1, 10, 1.5f, -1, 8)));
        EXPECT_THAT(map.leftStarts, ElementsAre(1, 2, 3));
        EXPECT_THAT(map.rightStarts, ElementsAre(4, 5, 6));
    }
}

TEST(MapFile, RefusesDamage) {
    // Among the damages are a count of 9 over four points, a floor that is no number, a blank line
    // holding a carriage return, and five starts instead of six.
    const std::pair<const char*, const char*> damages[] = {{"4,10", "4,0"},          {"4,10", "9,10"},
                                                           {"432", "deep"},          {"\n\n", "\n\r\n"},
                                                           {"objects:2", "objects"}, {",6\n", "\n"}};
    for (const auto& [from, to] : damages) {
        EXPECT_THROW(MapFile::Parse(ReplaceAll(kSmallMap, from, to)), std::runtime_error) << to;
    }
}

TEST_F(Terrain, AMissingMapIsLoggedAndThrown) {
    const ExpectedErrors errors;
    EXPECT_THROW(StageBattlefield(999), std::runtime_error);
}

TEST_F(Terrain, CarvesAndRaisesToTheUnit) {
    // Index 0 is a bottom corner, so index i lies at x = 10 * (i - 1) and 46 is x 450. A positive
    // takhrib lowers the ground and a negative one raises it. A centre at y 100 digs the same
    // crater as one at y 300.
    const struct {
        Vec2 point;
        int takhrib;
        int startIndex;
        std::vector<float> heights;
    } cases[] = {
        {{500, 300}, 40, 46, {282, 271, 265, 262, 262, 266, 278, 289}},
        {{500, 100}, 40, 46, {282, 271, 265, 262, 262, 266, 278, 289}},
        {{500, 330}, 40, 47, {295, 292, 291, 292, 295, 297}},
        {{500, 300}, -40, 46, {317, 327, 333, 335, 335, 331, 319, 309}},
        {{500, 500}, -40, 46, {317, 327, 333, 335, 335, 331, 319, 309}},
        {{500, 400}, 40, 1000, {}},
        {{500, 200}, -40, 1000, {}},
        {{500, 300}, 0, 1000, {}},
    };
    StageBattlefield();
    for (const auto& [point, takhrib, startIndex, heights] : cases) {
        SCOPED_TRACE(testing::Message() << point.y << " " << takhrib);
        HeightLine line = TerrainManager::vertices;
        HeightLine expected = line;
        for (std::size_t i = 0; i < heights.size(); ++i) expected[startIndex + i].y = heights[i];

        const auto changed = TerrainManager::Explode(line, point, takhrib);
        EXPECT_EQ(line, expected);
        EXPECT_EQ(changed.startIndex, startIndex);
        // Eight heights from index 46 end at 46 + 8 - 1 = 53. When nothing moves, 1000 and -1000
        // form an empty range, so a loop from start to end does not run.
        EXPECT_EQ(changed.endIndex, heights.empty() ? -1000 : startIndex + static_cast<int>(heights.size()) - 1);
    }
}

TEST_F(Terrain, WallsAndObjectsFollowCratersDownToTheFloor) {
    StageBattlefield(2);
    HeightLine& line = TerrainManager::vertices;
    for (const float x : {0.f, 1360.f}) TerrainManager::Explode(line, {x, 100}, 250);

    EXPECT_EQ(line.front(), (Vec2{0, 0}));
    EXPECT_EQ(line.back(), (Vec2{1360, 0}));
    EXPECT_EQ(field.wall1->Position(), (Vec2{0, 168}));
    EXPECT_EQ(field.wall2->Position(), (Vec2{1360, 168}));
    EXPECT_EQ(TerrainManager::BattleObjectTransforms[0]->Position(), (Vec2{50, 168}));
}

TEST_F(Terrain, ACraterShowsInTheMeshTheColliderAndTheGrass) {
    StageBattlefield();
    const Mesh& ground = field.terrain->meshRenderer->mesh;
    const Mesh& grass = field.terrain->terrainLine2->meshRenderer->mesh;
    // The 137 columns, 10 apart, span 136 quads of two triangles each, which makes six indices a
    // quad.
    EXPECT_EQ(ground.triangles.size(), 6 * 136u);
    EXPECT_EQ(ground.vertices.front().x, -200);
    EXPECT_EQ(ground.vertices.back().x, 1560);
    EXPECT_TRUE(Physics::OverlapPoint({480, 280}));
    const std::size_t intact = grass.triangles.size();

    TerrainManager::Explode(TerrainManager::vertices, {500, 300}, 40);
    field.terrain->Refresh();
    // Vertices come in pairs with the upper one odd, so this is the top of column 48 at x 480. It
    // has sunk to 262, which leaves the probe at y 280 outside the collider.
    EXPECT_EQ(ground.vertices[2 * 48 + 1], (Vec2{480, 262}));
    EXPECT_FALSE(Physics::OverlapPoint({480, 280}));
    EXPECT_EQ(intact - grass.triangles.size(), 6 * 9u);  // eight bare points touch nine quads
    const auto bandHeight = [&](int element) {
        return grass.vertices[2 * element + 1].y - grass.vertices[2 * element].y;
    };
    EXPECT_EQ(bandHeight(45), bandHeight(44) / 2);
}

// The grass sways by a pixel or so, slowly: its top is drawn on whole pixels, so that the band changes only on the
// few frames where its sway reaches another pixel, while the sway itself keeps its pace.
TEST_F(Terrain, TheGrassSwaysByWholePixelsAtItsOwnPace) {
    StageBattlefield();
    TerrainLine& grass = *field.terrain->terrainLine2;
    const float start = grass.t;
    const auto swayNow = [&] {
        return grass.meshRenderer->mesh.vertices[1].x - grass.meshRenderer->mesh.vertices[0].x;
    };
    std::set<float> sways;
    int changes = 0;
    float last = swayNow();
    for (int frame = 0; frame < 140; ++frame) {  // three and a half seconds: a whole sway is pi
        game.Step();
        const float sway = swayNow();
        EXPECT_EQ(sway, std::round(sway)) << "frame " << frame;
        sways.insert(sway);
        changes += sway != last;
        last = sway;
    }
    EXPECT_THAT(sways, ElementsAre(-1, 0, 1));
    EXPECT_LE(changes, 6) << "not each frame";
    EXPECT_NEAR(grass.t - start, 140 * grass.windSpeed / 40, 1e-3f);
}

TEST_F(Terrain, OnlyTanksBesideChangedGroundAreListed) {
    StageBattlefield();
    ProvingGround::Open();
    // At 440 the tank is 10 away from the changed ground and is not listed; at 529 the other is 9
    // away and is. Both have to stand on the field before the blast.
    ProvingGround::AddTank(1, 440);
    TankController& beside = ProvingGround::AddTank(2, 529);
    TerrainManager::Explode(TerrainManager::vertices, {500, 300}, 40);  // changes x 450 to 520
    EXPECT_THAT(TerrainManager::MustBeSetPosition, ElementsAre(&beside));
}

TEST_F(Terrain, EveryScriptedAimOfTheFirstBattleIsADirectHit) {
    const std::vector<Vec2> aims = PlayerAim().tutorialAims;
    constexpr float kSpeedPerPower = 7.4f;
    constexpr float kShellRadius = 4;
    StageBattlefield(0);
    ProvingGround::Open();
    TankController& own = ProvingGround::AddTank(1, static_cast<float>(TerrainManager::tankPositionsLeft[1]));
    TankController& enemy = ProvingGround::AddTank(2, static_cast<float>(TerrainManager::tankPositionRight[1]), 50);
    game.Wait(1);
    for (const auto [angle, power] : aims) {
        own.SetAngle(angle);
        Vec2 shell = own.BulletStartPosition->object().Position();
        Vec2 velocity = Vec2::FromDegrees(angle) * power * kSpeedPerPower;
        const Collider* hit = nullptr;
        // Gravity is added to the velocity before each move. The flight ends at the first thing
        // touched, ground included, or at y 0 with hit still null, which counts as a miss below.
        while (!hit && shell.y > 0) {
            velocity += Physics::kGravity * Time::kPhysicsStep;
            shell += velocity * Time::kPhysicsStep;
            hit = Physics::OverlapCircle(shell, kShellRadius, Layers(TerrainLayer, PlayerLayer, ObjectLayer));
        }
        EXPECT_TRUE(hit && hit->object().IsWithin(enemy.object())) << angle << " degrees ends at " << shell.x;
    }
}

TEST_F(Terrain, FindsTheNearestPointAndWhatLiesUnderASegment) {
    StageBattlefield();
    // Halfway points round to the even column: 25 goes to column 2, index 3, and 35 to column 4,
    // index 5. Beyond the right edge the answer is -1.
    for (const auto& [x, index] : {std::pair{0.f, 1}, {25.f, 3}, {35.f, 5}, {1400.f, -1}}) {
        EXPECT_EQ(TerrainManager::GetIndexFromX(TerrainManager::vertices, x), index) << x;
    }
    // The ends may come in either order. At x 5 the segment is 5 high, so 4 lies under it and 6
    // does not; x 11 is past its end.
    EXPECT_TRUE(TerrainManager::PointIsOnLine({10, 10}, {0, 0}, {5, 4}));
    EXPECT_FALSE(TerrainManager::PointIsOnLine({0, 0}, {10, 10}, {5, 6}));
    EXPECT_FALSE(TerrainManager::PointIsOnLine({0, 0}, {10, 10}, {11, 0}));
}

TEST_F(Terrain, ACraterMarkFadesAway) {
    StageBattlefield();
    const Ref<TerrainTrack> mark = Instantiate<TerrainTrack>(BuildCraterMark, Vec2{500, 300});
    mark->Initialize(60);
    game.Wait(5);
    // The size 60 becomes a scale of 0.6. Half the alpha is left after 5 seconds, and by 10.1 the
    // object is destroyed, which makes the Ref test false.
    EXPECT_FLOAT_EQ(mark->object().scale.x, 0.6f);
    EXPECT_NEAR(mark->spriteRenderer->color.a, 0.5f, 0.02f);
    game.Wait(5.1f);
    EXPECT_FALSE(mark);
}

}  // namespace
