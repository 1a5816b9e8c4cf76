/*
 * Drives the tutorial overlay inside a whole game and looks at it as a player would: which lines
 * can be read, what is visible and what a tap would hit. A test sets a step and sub-step through
 * TutorialManager, lets time pass, and checks the sub-step that the overlay has moved on to.
 */
#include "tutorial/overlay/overlay.h"

#include <gtest/gtest.h>

#include "engine/ui/pointer.h"
#include "msg/common.h"
#include "tools/harness/harness.h"
#include "tools/harness/sight.h"
#include "tutorial/overlay/dark_panel.h"
#include "tutorial/overlay/overlay_layout.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"

namespace {

constexpr Vec2 kMiddle{680, 384};

class Overlay : public testing::Test {
protected:
    Overlay() { game.Stage(AddTutorialOverlay); }

    // Waits for the voice to start before waiting for it to stop; otherwise a line that has not
    // begun yet would pass for one that has ended.
    void UntilLineEnds() {
        const AudioDialogManager& voice = *AudioDialogManager::instance;
        ASSERT_TRUE(game.WaitFor([&] { return voice.playing; }));
        ASSERT_TRUE(game.WaitFor([&] { return !voice.playing; }));
    }

    Harness game;
};

TEST_F(Overlay, ALineOverTheTransparentPanelRefusesTapsAndAdvancesByItself) {
    TutorialManager::SetStep(step::BuildGarage, 0);
    game.Wait(1.5f);
    EXPECT_TRUE(game.Reads(Text(5005)));
    game.Tap(kMiddle);
    // The line is still being spoken, so the tap must not have moved the sub-step.
    EXPECT_EQ(TutorialManager::SubStepNumber(), 0);
    EXPECT_TRUE(game.Reads(Text(msg::LockedForNow))) << "a held-back tap says why";
    UntilLineEnds();
    game.Wait(0.6f);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 1);

    // This one holds nobody, so it only takes the speaker away, who does not come back for a redraw.
    UntilLineEnds();
    game.Wait(1);
    // Setting the same sub-step again makes the overlay redraw it.
    TutorialManager::SetSubStepNumber(1);
    game.Wait(1);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 1);
    EXPECT_FALSE(game.Sees("speaker"));
    EXPECT_TRUE(game.Sees("finger"));
}

TEST_F(Overlay, TapsAfterALineHasEndedAdvanceOnce) {
    TutorialManager::SetStep(step::SecondChest, 0);
    UntilLineEnds();
    // Two taps in a row: if each of them counted, the sub-step would end at 2.
    game.Tap(kMiddle);
    game.Tap(kMiddle);
    game.Wait(2);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 1);
}

TEST_F(Overlay, ALineWithoutItsRecordingIsStillReadAndStillEnds) {
    // Without recordings no voice can mark the end of the line, so this test waits fixed times in
    // place of UntilLineEnds.
    AudioDialogManager::instance->dialogs.clear();
    TutorialManager::SetStep(step::Completion, 0);
    game.Wait(2);
    EXPECT_TRUE(game.Reads(Text(5025)));
    game.Wait(5);
    EXPECT_EQ(TutorialManager::SubStepNumber(), 1);
}

TEST_F(Overlay, TheGeneralHintReadsItsRowsLineAndAMomentIsVoicedOnce) {
    const AudioDialogManager& voice = *AudioDialogManager::instance;
    TutorialManager::SetStep(moment::AimingLesson);
    game.Wait(1);
    EXPECT_TRUE(game.Reads(Text(2327)));
    UntilLineEnds();
    TutorialManager::SetSubStepNumber(4);
    // WaitFor gives false when its time runs out, so this holds if no voice starts within 2
    // seconds.
    EXPECT_FALSE(game.WaitFor([&] { return voice.playing; }, 2));

    TutorialManager::SetSubStepNumber(5);
    game.Wait(1);
    EXPECT_TRUE(game.Reads(Text(2328)));
    EXPECT_FALSE(game.Reads(Text(2327)));
}

// The tail of a box points at what it explains, so a prompt outside the box may cross either.
TEST_F(Overlay, AHintThatWaitsForATapSaysSoWithinItsBox) {
    const Moment kWaiting[] = {
        {step::MovementBattle, 6}, {step::MovementBattle, 7}, {step::MovementBattle, 9}, {step::RageBattle, 6}};
    for (const Moment moment : kWaiting) {
        TutorialManager::SetStep(moment.step, moment.subStep);
        game.Wait(1);
        const auto prompts = Sight::FindVisible("tapToContinue");
        // Has to stop the test on failure, since the lines below use the first prompt.
        ASSERT_EQ(prompts.size(), 1u) << moment.step << "/" << moment.subStep;
        const Rect prompt = prompts[0]->WorldRect();
        const Rect box = prompts[0]->parent()->WorldRect();
        // With two opposite corners inside the box, the whole prompt is inside.
        EXPECT_TRUE(box.Contains(prompt.min) && box.Contains(prompt.max)) << moment.step << "/" << moment.subStep;
    }
}

TEST_F(Overlay, OnlyTheHoleLetsTapsThroughWhereverItIsMoved) {
    TutorialManager::SetStep(step::MetalCollector, 0);
    game.Wait(1);
    // No object under the point means that the overlay lets the tap through.
    EXPECT_EQ(Pointer::ObjectAt({145, 250}), nullptr);
    // The first three points lie 155 to the right of, above and below the hole's point at (145,
    // 250); the other two are far off, near the screen's edge.
    for (const Vec2 outside : {Vec2{300, 250}, {145, 405}, {145, 95}, {1355, 763}, {1355, 5}}) {
        EXPECT_NE(Pointer::ObjectAt(outside), nullptr) << outside.x << ", " << outside.y;
    }

    auto& overlay = TutorialManager::instance->object().Require<TutorialOverlay>();
    overlay.SetPointPosition(kMiddle);
    game.Step();
    EXPECT_EQ(Pointer::ObjectAt(kMiddle), nullptr);
    // The hole has moved and not doubled: its old place now stops taps.
    EXPECT_NE(Pointer::ObjectAt({145, 250}), nullptr);

    // Moves the circle's centre directly, without SetPointPosition; the panels around it have to
    // follow by themselves.
    overlay.panels.at(DarPanelType::Circle)->Center->At(1100, 600);
    game.Wait(0.1f);
    EXPECT_EQ(Pointer::ObjectAt({1100, 600}), nullptr);
    EXPECT_NE(Pointer::ObjectAt({5, 5}), nullptr);
}

}  // namespace
