/*
 * Drops, shoots and slides bodies over a height line and checks where they end up and which
 * contact and trigger events they report. The fixture lays level ground at height 100, a Shell
 * adds a small round body to the scene, and its Witness notes the callbacks in the order they
 * come. Other tests put points, circles and lines to the Physics queries directly. The last test
 * compares the position drawn in a frame with the one that the game reads.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/render/image.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/frame.h"
#include "engine/scene/world.h"
#include "tests/support/frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kGroundHeight = 100;
constexpr float kShellRadius = 5;
constexpr float kFullForce = 37000;

// Notes each enter and exit with the other object's name, so one ElementsAre checks both kind and
// order. Stays are only counted, as they come with each further step of a contact.
struct Witness final : Component {
    void Contact(const Collision& hit) override {
        notes.push_back("hit " + hit.object().name);
        point = hit.point;
        normal = hit.normal;
        if (spentByHit) hit.own.SetEnabled(false);
    }
    void ContactStay(const Collision&) override { ++stays; }
    void ContactEnd(const Collision& hit) override { notes.push_back("left " + hit.object().name); }
    void TriggerEnter(Collider& other) override { notes.push_back("in " + other.object().name); }
    void TriggerExit(Collider& other) override { notes.push_back("out " + other.object().name); }

    std::vector<std::string> notes;
    Vec2 point;
    Vec2 normal;
    int stays = 0;
    bool spentByHit = false;
};

// Holds references to an object and components that live in the scene, so a Shell that goes out of
// scope leaves its object there until Destroy. The object must be declared first, as the other
// members are added to it.
struct Shell {
    explicit Shell(Vec2 position, Vec2 velocity = {}) : object(World::Scene().AddChild("shell").At(position)) {
        body.velocity = velocity;
    }

    Object& object;
    RigidBody& body = object.Add<RigidBody>();
    CircleCollider& collider = object.Add<CircleCollider>(kShellRadius);
    Witness& witness = object.Add<Witness>();
};

// Level ground with its two closing points, lowered by `depth` between x 450 and 550.
std::vector<Vec2> GroundLine(float depth = 0) {
    std::vector<Vec2> line{{0, 0}};
    // The comparison is strict: the points at 450 and 550 keep their height, and those from 460 to
    // 540 are lowered.
    for (float x = 0; x <= 1500; x += 10) line.push_back({x, kGroundHeight - (std::abs(x - 500) < 50 ? depth : 0)});
    line.push_back({1500, 0});
    return line;
}

template <class Shape, class Measure>
Shape& Place(const char* name, Vec2 position, Measure measure) {
    return World::Scene().AddChild(name).At(position).Add<Shape>(measure);
}

class PhysicsTest : public testing::Test {
protected:
    HeightLineCollider& ground = Place<HeightLineCollider>("ground", {}, GroundLine());
};

TEST_F(PhysicsTest, AFullShotAt45DegreesCrossesTheField) {
    Shell shell({20, kGroundHeight + kShellRadius + 1});
    shell.witness.spentByHit = true;
    // The force acts for one step of 0.02 seconds: 37000 * 0.02 = 740 units a second. Under a
    // gravity of 400 that carries about 740 * 740 / 400 = 1369, a little less when counted in
    // steps.
    shell.body.AddForce(Vec2::FromDegrees(45) * kFullForce);
    RunSeconds(3);
    EXPECT_THAT(shell.witness.notes, ElementsAre("hit ground", "left ground"));
    EXPECT_NEAR(shell.witness.point.x - 20, 1360, 5);
    EXPECT_NEAR(shell.witness.point.y, kGroundHeight, 1);
    EXPECT_NEAR(shell.witness.normal.y, 1, 0.01f);
}

TEST_F(PhysicsTest, AtTwiceThatSpeedNothingIsTunnelled) {
    Place<BoxCollider>("film", {750, 300}, Vec2{1500, 0.5f}).isTrigger = true;
    // A step covers about 30 units, far more than the film's thickness, so the leads from 0 to 27
    // shift where in its step the shell meets the film and the ground.
    for (float lead = 0; lead < 30; lead += 3) {
        Shell shell({100, 400 + lead});
        shell.collider.radius = 1;
        shell.collider.bounciness = 0.1f;
        shell.body.AddForce(Vec2::FromDegrees(-80) * kFullForce * 2);
        RunSeconds(0.4f);
        EXPECT_THAT(shell.witness.notes, ElementsAre("in film", "out film", "hit ground", "left ground")) << lead;
        EXPECT_NEAR(shell.witness.point.y, kGroundHeight, 1);
        shell.object.Destroy();
    }
}

TEST_F(PhysicsTest, MassGravityAndTheSwitchesActAsSet) {
    Shell heavy({100, 500}), rising({200, 500}), gliding({300, 500}, {0, 50}), parked({400, 500});
    heavy.body.mass = 4;
    heavy.body.gravityScale = 0;
    heavy.body.AddImpulse({0, 200});
    // The impulse gives 200 / 4 = 50 units a second and the force 10000 * 0.02 / 4 = 50 more, so
    // without gravity the heavy shell rises 100 in a second.
    heavy.body.AddForce({0, 10000});
    rising.body.gravityScale = -1;
    gliding.body.kinematic = true;
    gliding.body.angularVelocity = 90;
    parked.body.simulated = false;
    RunSeconds(1);
    EXPECT_NEAR(heavy.object.Position().y, 600, 0.1f);
    EXPECT_NEAR(rising.body.velocity.y, 400, 0.1f);
    EXPECT_NEAR(gliding.object.Position().y, 550, 0.1f);
    EXPECT_NEAR(gliding.object.Rotation(), 90, 0.1f);
    EXPECT_EQ(parked.object.Position().y, 500);
    EXPECT_EQ(Physics::OverlapPoint({400, 500}), nullptr);
}

TEST_F(PhysicsTest, ASlidingBoxCatchesOnNoJointAndNoRebuildBreaksItsContact) {
    Object& crate = Place<BoxCollider>("crate", {100, kGroundHeight + 10.4f}, Vec2{20, 20}).object();
    auto& body = crate.Add<RigidBody>();
    auto& witness = crate.Add<Witness>();
    ground.friction = 0;
    body.velocity = {300, 0};
    for (int frame = 0; frame < 120; ++frame) {
        ground.SetPoints(GroundLine(frame % 2 ? 0.01f : 0));
        RunFrames();
    }
    EXPECT_NEAR(crate.Position().x, 700, 1);
    EXPECT_THAT(witness.notes, ElementsAre("hit ground"));
    // Two seconds are 100 steps: the first reports the hit and the other 99 a stay. A rebuild that
    // lost the contact would add notes and cost stays.
    EXPECT_EQ(witness.stays, 99);
}

TEST_F(PhysicsTest, ARestingBodyFallsIntoANewCraterAndIsLiftedOutOfNewGround) {
    Shell shell({500, 110});
    RunSeconds(2);
    ground.SetPoints(GroundLine(60));
    RunSeconds(1);
    EXPECT_NEAR(shell.object.Position().y, 45, 1);

    shell.witness.notes.clear();
    // The ground rises from 40 to 100 around a shell resting at 45. It must come up to 105 within
    // the same contact, without a new hit or leave.
    ground.SetPoints(GroundLine());
    RunSeconds(1);
    EXPECT_NEAR(shell.object.Position().y, 105, 1);
    EXPECT_THAT(shell.witness.notes, IsEmpty());
}

TEST_F(PhysicsTest, ABodyThatStartsUndergroundHitsTheGroundThere) {
    Shell digger({300, 40}, {0, -500});
    World::Step(Time::kPhysicsStep);
    EXPECT_THAT(digger.witness.notes, ElementsAre("hit ground"));
    EXPECT_EQ(digger.witness.point, (Vec2{300, 40}));
}

TEST_F(PhysicsTest, ATriggerEntersTheGroundOnceAndLeavesItOnce) {
    Shell drill({-50, 20}, {800, 0});
    drill.collider.isTrigger = true;
    drill.body.gravityScale = 0;
    for (int frame = 0; frame < 130; ++frame) {
        ground.SetPoints(GroundLine(frame % 2 ? 30 : 0));
        RunFrames();
    }
    EXPECT_THAT(drill.witness.notes, ElementsAre("in ground", "out ground"));
}

TEST_F(PhysicsTest, ATriggerWithoutABodyReportsWhatItIsMovedThroughButNotWhatItJumps) {
    Object& tank = Place<BoxCollider>("tank", {500, 300}, Vec2{20, 20}).object();
    auto& tankWitness = tank.Add<Witness>();
    Shell roller({400, 300});
    roller.body.Remove();
    roller.collider.isTrigger = true;
    // The move from 450 to 550 passes over the tank without stopping in it and must still report.
    // The one from 600 back to 100 crosses it too, but counts as a jump.
    for (const float x : {400, 450, 550, 600, 100}) {
        roller.object.At(x, 300);
        RunSeconds(0.1f);
    }
    EXPECT_THAT(roller.witness.notes, ElementsAre("in tank", "out tank"));
    EXPECT_THAT(tankWitness.notes, ElementsAre("in shell", "out shell"));
}

TEST_F(PhysicsTest, AChildsColliderFollowsItsParentAndReportsToTheBody) {
    Object& tank = World::Scene().AddChild("tank").At(900, 300);
    tank.Add<RigidBody>().kinematic = true;
    auto& witness = tank.Add<Witness>();
    tank.AddChild("shield").At(50, 0).Add<CapsuleCollider>(Vec2{40, 10});
    RunSeconds(0.1f);
    // Mirrored and doubled, the shield moves to 600 - 2 * 50 = 500 and is 20 high, so its top is
    // at 310 and the shell rests at 315.
    tank.At(600, 300).scale = {-2, 2};

    Shell shell({530, 350});
    RunSeconds(1);
    EXPECT_NEAR(shell.object.Position().y, 315, 1);
    EXPECT_THAT(shell.witness.notes, ElementsAre("hit shield"));
    EXPECT_THAT(witness.notes, ElementsAre("hit shell"));
}

TEST_F(PhysicsTest, IgnoredLayersAndPairsPassThroughEachOther) {
    Collider& roof = Place<BoxCollider>("roof", {300, 200}, Vec2{500, 4});
    roof.object().layer = 3;
    Shell byLayer({200, 210}), byPair({300, 210}), stopped({400, 210});
    // Lets the three shells settle on the roof first, so that ignoring must also release a contact
    // that already exists.
    RunSeconds(0.5f);
    Physics::IgnoreLayers(3, Layers(7));
    byLayer.object.layer = 7;
    Physics::IgnoreCollision(byPair.collider, roof);
    RunSeconds(1);
    EXPECT_NEAR(byLayer.object.Position().y, 105, 1);
    EXPECT_NEAR(byPair.object.Position().y, 105, 1);
    EXPECT_NEAR(stopped.object.Position().y, 207, 1);
}

TEST_F(PhysicsTest, QueriesSeeConcaveMirroredShapesAtOnceAndGiveEachColliderOnce) {
    const std::vector<Vec2> letterL{{0, 0}, {0, 60}, {20, 60}, {20, 20}, {60, 20}, {60, 0}};
    Collider& tank = Place<PolygonCollider>("tank", {}, letterL);
    // The mirrored L reaches left from x 300, so {265, 135} is {35, 35} in its own space: in the
    // notch, 15 from both arms and out of reach of the circle of 14 below. No step runs between
    // the move and the queries.
    tank.object().At(300, kGroundHeight).scale.x = -1;
    tank.object().layer = 2;

    EXPECT_EQ(Physics::OverlapPoint({290, 150}), &tank);
    EXPECT_EQ(Physics::OverlapPoint({250, 110}), &tank);
    EXPECT_EQ(Physics::OverlapPoint({265, 135}), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({1000, 30}), &ground);
    EXPECT_THAT(Physics::OverlapCircleAll({280, 110}, 80), ElementsAre(&ground, &tank));
    EXPECT_THAT(Physics::OverlapCircleAll({280, 110}, 80, Layers(2)), ElementsAre(&tank));
    EXPECT_EQ(Physics::OverlapCircle({265, 135}, 14), nullptr);
}

TEST_F(PhysicsTest, ACastGivesTheNearestHit) {
    Collider& bubble = Place<CircleCollider>("bubble", {300, 200}, 30.f);
    const struct {
        Vec2 from, to;
        Collider* collider;
        Vec2 point;
    } cases[] = {{{300, 400}, {300, 0}, &bubble, {300, 230}},    {{600, 200}, {800, 0}, &ground, {700, 100}},
                 {{1400, 200}, {1000, 0}, &ground, {1200, 100}}, {{500, 50}, {500, 300}, &ground, {500, 50}},
                 {{310, 200}, {310, 200}, &bubble, {310, 200}},  {{0, 150}, {1500, 101}, nullptr, {}}};
    for (const auto& each : cases) {
        // A cast that starts inside a collider hits at its own start, even one of no length. A
        // miss becomes an empty CastHit, which matches the null collider and zero point of the
        // last case.
        const CastHit hit = Physics::Linecast(each.from, each.to).value_or(CastHit{});
        EXPECT_EQ(hit.collider.get(), each.collider) << each.from.x;
        EXPECT_LT(Distance(hit.point, each.point), 0.01f) << each.from.x;
    }
}

}  // namespace

TEST(FramePose, AShellIsDrawnEvenlyAtFortyFramesASecondWhileTheGameSeesWholeSteps) {
    Shell shell({100, 400}, {800, 0});
    shell.body.gravityScale = 0;
    shell.object.Sized(10, 10).Add<Image>(Sprite("fx/dot"));
    const auto drawnAfterAFrame = [] {
        World::Step(1.0 / 40);
        return BuildDrawList()->points.at(0).position.x;
    };

    float drawn = drawnAfterAFrame();
    // A frame lasts 0.025 seconds and a step 0.02, so every fourth frame holds two steps. The game
    // sees moves of 16 or 32, while the drawn shell moves 800 * 0.025 = 20 each frame.
    for (const float seen : {16, 16, 32, 16, 16, 16, 32}) {
        const float before = shell.object.Position().x;
        const float drawnBefore = std::exchange(drawn, drawnAfterAFrame());
        EXPECT_NEAR(drawn - drawnBefore, 20, 0.01f);
        EXPECT_NEAR(shell.object.Position().x - before, seen, 0.01f);
    }
}
