/*
 * Drives the engine's scenes, timed calls, sequences, signals and transforms through simulated
 * frames and checks what components observe. Witness components append "name.event" strings to one
 * list owned by the fixture, and tests drain that list between steps to compare both content and
 * order. Frames must be run before queued work such as a scene load shows any effect.
 */
#include <gmock/gmock.h>

#include "engine/core/callback.h"
#include "engine/scene/scenes.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SceneTest : public testing::Test {
protected:
    struct Witness final : Component {
        // Binds to the fixture's list, so notes survive the component that wrote them.
        explicit Witness(SceneTest& test) : notes(test.notes) {}

        void Note(const char* what) { notes.push_back(object().name + what); }
        void Tick() { Note(".tick"); }
        void Setup() override { Note(".setup"); }
        void Launch() override { Note(".launch"); }
        void Destroyed() override { Note(".destroyed"); }

        Sequence Inner() {
            co_await Seconds(0.5f);
            Note(".inner");
        }

        Sequence Outer() {
            Note(".begin");
            co_await Inner();
            co_await Seconds(0.5f);
            Note(".end");
        }

        std::vector<std::string>& notes;
    };

    Witness& Add(const char* name) { return World::Scene().AddChild(name).Add<Witness>(*this); }
    // Empties the list as it returns it, so each expectation sees only events since the previous
    // call.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }
    // Runs while the fixture's list still exists, so a witness destroyed here can still write its
    // note.
    void TearDown() override { World::ShutDown(); }

    std::vector<std::string> notes;
};

TEST_F(SceneTest, SetsUpAWholeSceneBeforeLaunchingAndDestroysItOnce) {
    Scenes::Register("two", [this](Object& root) {
        root.AddChild("a").Add<Witness>(*this);
        root.AddChild("b").Add<Witness>(*this).object().KeepAcrossScenes();
        root.AddChild("late").Add<Witness>(*this).object().Hidden();
    });
    Scenes::Register("empty", [](Object&) {});
    Scenes::Load("two");
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a.setup", "b.setup", "a.launch", "b.launch"));
    EXPECT_EQ(World::Find("late"), nullptr);

    const Ref<Object> a = World::Find("a");
    a->Destroy(5);
    // The scene change destroys "a" before its 5 second timer is due. Running 6 seconds passes
    // that time and would expose a second note.
    Scenes::Load("empty");
    RunSeconds(6);
    EXPECT_THAT(Take(), ElementsAre("a.destroyed"));
    EXPECT_THROW(a->Destroy(), std::logic_error);
    EXPECT_NE(World::Find("b"), nullptr);
}

TEST_F(SceneTest, AHeldLoadWaitsAndIsDiscardedByAnother) {
    for (const char* name : {"held", "other"}) Scenes::Register(name, [](Object&) {});
    const auto held = Scenes::LoadHeld("held");
    RunFrames(3);
    EXPECT_EQ(held->progress, 0.9f);
    Scenes::Load("other");
    // Permission granted after another load was requested must not bring the held scene back.
    held->allowSceneActivation = true;
    RunFrames(3);
    EXPECT_EQ(Scenes::Current(), "other");
}

TEST_F(SceneTest, NamedCallsStackOutliveDeactivationAndDieWithTheirObject) {
    auto& witness = Add("w");
    RunFrames();
    Take();
    witness.Invoke("Tick", 1, &Witness::Tick);
    // Repeats fall at 0.5 and 1.5 seconds, and the single call at 1, giving three ticks although
    // the object is inactive.
    witness.InvokeRepeating("Tick", 0.5f, 1, &Witness::Tick);
    witness.object().SetActive(false);
    RunSeconds(1.5f);
    EXPECT_EQ(Take().size(), 3u);

    witness.CancelInvoke("Tick");
    witness.Invoke("Other", 3, &Witness::Tick);
    witness.DestroyAfter(9);
    // The earlier deadline wins over 9 seconds, and "Other", due at 3, never fires.
    witness.DestroyAfter(2);
    RunSeconds(4);
    EXPECT_THAT(Take(), ElementsAre("w.destroyed"));
}

TEST_F(SceneTest, SequencesRunAtOnceNestAndEndOnDeactivation) {
    auto& whole = Add("whole");
    auto& cut = Add("cut");
    RunFrames();
    Take();
    whole.Start(whole.Outer());
    cut.Start(cut.Outer());
    EXPECT_THAT(Take(), ElementsAre("whole.begin", "cut.begin"));
    RunSeconds(0.5f);
    EXPECT_THAT(Take(), ElementsAre("whole.inner", "cut.inner"));
    cut.object().SetActive(false);
    // Reactivating does not resume the sequence, so "cut.end" never appears.
    cut.object().SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(Take(), ElementsAre("whole.end"));
}

TEST_F(SceneTest, AThrowEndsOnlyItsHandlerAndDeadOwnersAreSkipped) {
    auto& gone = Add("gone");
    auto& stays = Add("stays");
    Signal<int> signal;
    signal.Add(&gone, &Witness::Tick);
    signal.Add(&stays, [](int) { throw std::runtime_error("oops"); });
    signal.Add(&stays, &Witness::Tick);
    // Removed after subscribing, so the signal still holds a handler whose owner is gone.
    gone.Remove();
    RunFrames();
    Take();

    ExpectedErrors errors;
    signal(1);
    EXPECT_THAT(Take(), ElementsAre("stays.tick"));
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(SceneTest, ChildrenFollowMirroredParentsAndAnchors) {
    Object& tank = World::Scene().AddChild().At(100, 50);
    // The negative x scale mirrors children: 100 - 2 * 10 = 80, 50 + 2 * 5 = 60, and a 30 degree
    // turn becomes 330.
    tank.scale = {-2, 2};
    Object& barrel = tank.AddChild().At(10, 5).Rotated(30);
    EXPECT_EQ(barrel.Position(), (Vec2{80, 60}));
    EXPECT_FLOAT_EQ(barrel.Rotation(), 330);

    Object& panel = World::Scene().AddChild().Sized(200, 100);
    // The panel spans (-100, -50) to (100, 50). Insets of left 10, bottom 20, right 30 and top 40
    // leave (-90, -30) to (70, 10).
    Object& body = panel.AddChild().Stretched(10, 20, 30, 40);
    EXPECT_EQ(body.WorldRect().min, (Vec2{-90, -30}));
    EXPECT_EQ(body.AddChild().Anchored(Anchor::TopRight).Position(), (Vec2{70, 10}));
}

}  // namespace
