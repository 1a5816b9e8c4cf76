/*
 * Plays clips, animator states and tweens over simulated time and reads the values they leave. The
 * fixture puts a Card and an Animator on one object of the scene; tracks write to the fields of
 * either, and events call Card's methods, which log their names in order. A test sets up its
 * states, lets time pass with RunSeconds, RunFrames or World::Step, and then checks.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "tests/support/expected_errors.h"
#include "tests/support/frames.h"

using testing::ElementsAre;

namespace {

struct Card final : Component {
    void Flip() { calls.push_back("flip"); }
    void Land() { calls.push_back("land"); }
    // Writes the same field as a Field track does, but lets a Value track be tested through a
    // method.
    void SetFill(float value) { fill = value; }

    float fill = 0;
    Color color;
    std::string sprite;
    std::vector<std::string> calls;
};

class AnimationTest : public testing::Test {
protected:
    Clip Filling() { return Clip(1).Field(card, &Card::fill, {{0, 0}, {1, 1}}); }

    // Must stay the first member: the two below are added to it while the fixture is being built.
    Object& object = World::Scene().AddChild("card");
    Ref<Card> card = object.Add<Card>();
    Animator& animator = object.Add<Animator>();
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    // Worked from the usual formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutCubic at 0.25
    // is 4 * 0.25^3 = 0.0625, and InExpo at 0.9 is 2^-1. OutBack and OutElastic may pass 1 on
    // their way.
    const struct {
        Ease ease;
        float time, progress;
    } cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InExpo, 0, 0},
        {Ease::InExpo, 0.9f, 0.5f},         {Ease::OutBack, 0.5f, 1.0877f},     {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutBounce, 0.95f, 0.98453f}, {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::Step, 0.99f, 0}};
    for (const auto& each : cases) EXPECT_NEAR(Eased(each.ease, each.time), each.progress, 1e-3) << int(each.ease);
}

TEST_F(AnimationTest, TracksBlendOrJumpAndLetGoAtTheEnd) {
    Object& glow = object.AddChild("glow");
    // A Scale track multiplies the scale the object had, so a mirrored object stays mirrored: half
    // way the factor is 1 and x is -1, at the end it is 2 and x is -2.
    object.scale = {-1, 1};
    animator.State("Show", Clip(1)
                               .Scale(object, {{0, 0}, {1, 2}})
                               .Alpha(card, {{0, 0}, {1, 1, Ease::OutQuad}})
                               .Picture(card, {{0, "back"}, {0.75f, "face"}})
                               .Value(card, &Card::SetFill, {{0.6f, 3}, {1, 5}})
                               .Active(&glow, {{0, false}, {1, true}}));
    RunSeconds(0.5f);
    EXPECT_NEAR(object.scale.x, -1, 1e-3);
    EXPECT_NEAR(card->color.a, 0.75f, 1e-3);
    EXPECT_EQ(card->sprite, "back");
    // Before its first key, at 0.6, a track holds that key's value.
    EXPECT_EQ(card->fill, 3);
    EXPECT_FALSE(glow.IsActive());

    // One track loses its target in the middle of the clip; the others must still reach their
    // ends.
    glow.Destroy();
    RunSeconds(0.6f);
    EXPECT_EQ(object.scale, (Vec2{-2, 2}));
    EXPECT_EQ(card->sprite, "face");
    // A finished clip no longer writes, so a value set from outside stays.
    card->fill = 9;
    RunFrames();
    EXPECT_EQ(card->fill, 9);
}

TEST_F(AnimationTest, AWholeObjectFadesThroughAGroupAndAnImageByItsColour) {
    auto& image = object.Add<Image>(Color{});
    // A track with a single key at the end starts from the current value: from 1 to 0, a quarter
    // of the way gives 0.75. The tint changes the colour channels and leaves alpha at 1.
    animator.State("Dim", Clip(1).Alpha(object, {{1, 0}}).Tint(image, {{1, Color::Hex(0)}}).Picture(image, {{0, ""}}));
    RunSeconds(0.25f);
    EXPECT_NEAR(object.Require<CanvasGroup>().alpha, 0.75f, 1e-3);
    EXPECT_NEAR(image.color.r, 0.75f, 1e-3);
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(AnimationTest, AnOffsetFollowsItsRestAndALoopLeavesNothingBehind) {
    object.At(100, 50);
    animator.State("Bob", Clip(1).Offset(object, {{0, {0, 0}}, {1, {0, 20}}}).Loop()).Triggered("Stop");
    // Half way through the second lap the offset is 10, on top of the rest at 50.
    RunSeconds(1.5f);
    EXPECT_NEAR(object.anchoredPosition.y, 60, 0.01f);

    // Moved while the loop plays: leaving the state must take back just the offset, so x stays 300
    // and y returns to 50.
    object.anchoredPosition.x = 300;
    RunFrames();
    animator.SetTrigger("Stop");
    RunFrames();
    EXPECT_EQ(object.anchoredPosition, (Vec2{300, 50}));
}

TEST_F(AnimationTest, EventsFireOnceALapAndSeekingSkipsThem) {
    animator.State("Spin", Clip(0.5f).Event(0.5f, card, &Card::Land).Event(0, card, &Card::Flip).Loop())
        .State("Deal", Filling().Event(0.3f, card, &Card::Flip).Event(1, card, &Card::Land));
    // The clock reads 0.2, 0.4 and 0.6: the first step passes the event at 0, the third passes the
    // one at 0.5 and then the next lap's start. The order follows time, not the order in which the
    // events were added.
    World::Step(0.2);
    World::Step(0.2);
    World::Step(0.2);
    EXPECT_THAT(std::exchange(card->calls, {}), ElementsAre("flip", "land", "flip"));

    // Starting at 0.9 passes over the event at 0.3 without calling it. The time then runs on
    // beyond the end, to 0.9 + 0.5 = 1.4.
    animator.Play("Deal", 0.9f);
    RunSeconds(0.5f);
    EXPECT_THAT(card->calls, ElementsAre("land"));
    EXPECT_NEAR(animator.NormalisedTime(), 1.4f, 1e-3);
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionAndReachesEveryLayer) {
    animator.State("Open", Filling()).State("Idle").State("Rare").Then("Open", "Idle");
    animator.Layer().Transition("Idle", "Rare", {when::Trigger("Use"), when::Equals("Rarity", 2)});
    // Set while Open plays, the trigger is not lost: it waits through Idle until Rarity is 2 as
    // well.
    animator.SetTrigger("Use");
    RunSeconds(1.1f);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    // Both layers answer one trigger in the same frame, so the first to use it must not take it
    // from the second.
    animator.AddLayer().Triggered("Use");
    animator.SetInteger("Rarity", 2);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(0), "Rare");
    EXPECT_EQ(animator.CurrentState(1), "Use");

    animator.Play("Idle");
    RunFrames();
    animator.SetTrigger("Use");
    animator.ResetTrigger("Use");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Idle");

    ExpectedErrors errors;
    animator.SetTrigger("Nothing");
    animator.Play("Nowhere");
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(AnimationTest, AToggleStartsAtRestAndTurnsBackFromWhereItIs) {
    // The first clip is the state of rest. It is taken at its end straight away, with fill at 10
    // and its event not called.
    animator.Toggle("Select", Clip(1).Field(card, &Card::fill, {{1, 10}}).Event(0, card, &Card::Land),
                    Clip(1).Field(card, &Card::fill, {{1, 20}}));
    RunFrames();
    EXPECT_EQ(card->fill, 10);
    EXPECT_TRUE(card->calls.empty());

    animator.SetBool("Select", true);
    // Half way on, fill is 15. Turning back starts there and not at 20, so half a second later it
    // is half way from 15 to 10.
    RunSeconds(0.5f);
    animator.SetBool("Select", false);
    RunSeconds(0.5f);
    EXPECT_NEAR(card->fill, 12.5f, 0.01f);
}

TEST_F(AnimationTest, FreezesWhenSwitchedOffAndRestartsWhenReactivated) {
    animator.State("Idle").State("Fill", Filling()).Transition(kAnyState, "Fill", {when::Is("Go")});
    animator.SetBool("Go", true);
    // Plays 0.25 s, pauses for 1 s, then plays 0.1 s. The calls build on each other: the last one
    // starts from the 0.1 left by the second, which gives 0.1 + 0.25 + 0.1 = 0.45.
    const auto fillAfter = [&](auto pause) {
        RunSeconds(0.25f);
        pause(false);
        RunSeconds(1);
        pause(true);
        return RunSeconds(0.1f), card->fill;
    };
    EXPECT_NEAR(fillAfter([&](bool on) { animator.SetEnabled(on); }), 0.35f, 0.01f);
    EXPECT_NEAR(fillAfter([&](bool on) { object.SetActive(on); }), 0.1f, 0.01f);
    animator.keepStateWhenInactive = true;
    EXPECT_NEAR(fillAfter([&](bool on) { object.SetActive(on); }), 0.45f, 0.01f);
}

TEST_F(AnimationTest, AClipThatHidesItsOwnObjectStillCallsItsLastEvent) {
    animator.Triggered(
        "Hide",
        Clip().With(Clip(0.2f).Active(object, {{0, true}, {0.2f, false}}), 0.1f).Event(0.3f, card, &Card::Land));
    animator.SetTrigger("Hide");
    RunSeconds(0.5f);
    EXPECT_FALSE(object.IsActive());
    EXPECT_THAT(card->calls, ElementsAre("land"));
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, ATweenWaitsLoopsAndCompletesOnce) {
    Tween::Move(object, {100, 0}, 1)
        .Easing(Ease::Linear)
        .Delay(0.5f)
        .Loops(2, Tween::Repeat::Yoyo)
        .OnComplete(card.get(), &Card::Land);
    // Moved after the tween was made but before its delay ends, so it runs from 20. At 1.75 s it
    // has gone to 100 and a quarter of the way back: 100 - 20 = 80. Hiding the object does not
    // stop it.
    object.At(20, 0).Hidden();
    RunSeconds(1.75f);
    EXPECT_NEAR(object.Position().x, 80, 0.01f);
    RunSeconds(1);
    EXPECT_EQ(object.Position().x, 20);
    EXPECT_THAT(card->calls, ElementsAre("land"));
}

TEST_F(AnimationTest, ATweenEndsSilentlyWithItsTargetOrWhenKilled) {
    int completed = 0;
    Object& icon = World::Scene().AddChild("icon");
    const Tween doomed = Tween::Scale(icon, 0, 1).OnComplete([&] { ++completed; });
    Tween::Fade(card, 0, 1).OnComplete([&] { ++completed; });
    icon.Destroy(0.5f);
    RunSeconds(0.5f);
    // Killing by object also reaches the fade on its card, which stops half way at 0.25, as the
    // default curve is ahead of a straight line.
    Tween::KillAll(object);
    RunSeconds(1);
    EXPECT_FALSE(doomed.IsPlaying());
    EXPECT_NEAR(card->color.a, 0.25f, 0.01f);
    EXPECT_EQ(completed, 0);
}

TEST_F(AnimationTest, APathCurvesThroughItsWaypointsAlsoWhenTheyRepeat) {
    // The repeated point adds a stretch without length. It must take no time, so half the duration
    // still ends at the middle point.
    Tween::Follow(object, {{0, 0}, {100, 100}, {200, 0}, {200, 0}}, 1).Easing(Ease::Linear);
    RunSeconds(0.25f);
    EXPECT_GT(object.Position().y, object.Position().x + 5);
    RunSeconds(0.25f);
    EXPECT_LT(Distance(object.Position(), {100, 100}), 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(object.Position(), (Vec2{200, 0}));
}

}  // namespace
