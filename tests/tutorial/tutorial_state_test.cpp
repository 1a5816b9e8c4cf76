/*
 * Drives the tutorial's static step and sub-step numbers through their setters and checks who
 * hears of it: the director's Draw, the shared Change signal and the gate that decides which
 * buttons answer. The numbers live in statics and outlast a scene, so the fixture resets them
 * after each test. One test needs no fixture, since it reads the step table straight from its
 * builder.
 */
#include <gmock/gmock.h>

#include <utility>

#include "engine/scene/object.h"
#include "tests/support/frames.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"

namespace {

using Moment = std::pair<int, int>;
using testing::ElementsAre;

class TutorialStateTest : public testing::Test, public Tracked {
protected:
    ~TutorialStateTest() override { TutorialManager::Reset(); }

    // The frames run before the two binds, so whatever the director raises while starting up is
    // neither recorded nor counted. A test sees what follows its own calls and nothing earlier.
    TutorialManager& AddDirector() {
        auto& director = World::Scene().AddChild("Tutorial").Add<TutorialManager>();
        RunFrames();
        director.Draw.Bind(
            this, [this] { drawn.emplace_back(TutorialManager::StepNumber(), TutorialManager::SubStepNumber()); });
        TutorialManager::Change.Bind(this, [this] { ++changes; });
        return director;
    }

    std::vector<Moment> drawn;
    int changes = 0;
};

// The first three setters all leave the state at {40, 6}: three draws, no change. NextSubStep then
// gives {40, 7} and SetStepNumber {50, 7}, which makes five draws and two changes.
TEST_F(TutorialStateTest, EverySetterRedrawsButOnlyANewNumberIsAChange) {
    AddDirector();
    TutorialManager::SetStep(step::MovementBattle, 6);
    TutorialManager::SetSubStepNumber(6);
    TutorialManager::SetStepNumber(step::MovementBattle);
    EXPECT_EQ(changes, 0);

    TutorialManager::NextSubStep();
    // Setting the step number alone leaves the sub-step where it was, hence {50, 7} and not {50,
    // 0} in the last draw.
    TutorialManager::SetStepNumber(step::FirstChest);
    EXPECT_EQ(changes, 2);
    EXPECT_THAT(drawn, ElementsAre(Moment{40, 6}, Moment{40, 6}, Moment{40, 6}, Moment{40, 7}, Moment{50, 7}));
}

TEST_F(TutorialStateTest, SwitchedOffItStillCountsButDrawsNothing) {
    TutorialManager& director = AddDirector();
    TutorialManager::Disable();
    TutorialManager::SetStepNumber(step::Finished);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(drawn.empty());
    EXPECT_FALSE(director.IsRunning());
}

// With the step unknown a new director starts over at sub-step 0, so the 3 is lost. From {40, 7} a
// second director carries on, and the dialog name proves that it found the row of that very
// sub-step.
TEST_F(TutorialStateTest, ANewDirectorKeepsItsPlaceOnceTheStepIsKnown) {
    TutorialManager::SetStep(step::Unknown, 3);
    AddDirector();
    EXPECT_TRUE(TutorialManager::IsAt({step::Unknown, 0}));

    TutorialManager::SetStep(step::MovementBattle, 7);
    EXPECT_EQ(AddDirector().CurrentSubStep()->DialogName, "dlgMoveJoystick");
}

TEST_F(TutorialStateTest, MomentsOutsideTheScriptHaveNoRow) {
    TutorialManager& director = AddDirector();
    // Step 10 has 11 rows, counted from 0, so sub-step 11 is the first one past its end. The other
    // three are steps without rows, down to a number that no step has. A null row is the normal
    // answer here, which callers must expect.
    for (const auto& [number, subStep] : {Moment{10, 11}, {step::Finished, 0}, {step::None, 0}, {100, 0}}) {
        TutorialManager::SetStep(number, subStep);
        EXPECT_EQ(director.CurrentSubStep(), nullptr) << number;
    }
}

// The screens move on by sub-step number, so a row added or lost in the script would strand the player.
TEST(StepTable, KeepsTheRowsThatTheScreensCountOn) {
    // The pairs in this list are step and row count; in the two lists below they are step and
    // sub-step number.
    std::vector<Moment> lengths;
    std::vector<Moment> catchingTaps;
    std::vector<Moment> movingTheirHint;
    for (const TutorialStep& part : BuildStepTable()) {
        lengths.emplace_back(part.stepId, part.subSteps.size());
        for (const auto& [number, row] : part.subSteps) {
            if (row.TransparentPanel) catchingTaps.emplace_back(part.stepId, number);
            if (row.translateDialog) movingTheirHint.emplace_back(part.stepId, number);
        }
    }
    // Order matters as well as length. Step 95 has to be present although it has no rows.
    EXPECT_EQ(lengths, (std::vector<Moment>{{10, 11},
                                            {20, 3},
                                            {30, 5},
                                            {40, 12},
                                            {50, 5},
                                            {60, 12},
                                            {70, 6},
                                            {75, 4},
                                            {80, 3},
                                            {85, 5},
                                            {87, 3},
                                            {90, 3},
                                            {95, 0}}));
    EXPECT_EQ(catchingTaps,
              (std::vector<Moment>{{10, 10}, {20, 0}, {30, 1}, {40, 6}, {40, 7}, {40, 9}, {60, 6}, {90, 0}}));
    EXPECT_EQ(movingTheirHint, (std::vector<Moment>{{60, 6}}));
}

// No director is added, so the gate has to answer from the static numbers alone. One sub-step can
// turn a button: at {FirstBattle, 5} firing is refused and at 6 it is allowed. Finished, None and
// the unlisted step 100 let even `other` through, while Unknown keeps the menu's battle button
// shut.
TEST_F(TutorialStateTest, TheGateOpensOnlyWhatTheMomentExpects) {
    using enum AccessName;
    const struct {
        Moment moment;
        AccessName control;
        bool allowed;
    } cases[] = {
        {{step::Unknown, 0}, menuBattleBtn, false},
        {{step::FirstBattle, 5}, battleChangeAmmo, true},
        {{step::FirstBattle, 5}, battleFireBtn, false},
        {{step::FirstBattle, 6}, battleFireBtn, true},
        {{step::MovementBattle, 9}, battleChangeAim, false},
        {{step::MovementBattle, 10}, battleChangeAim, true},
        {{step::MovementBattle, 11}, battleFireBtn, false},
        {{step::FirstChest, 0}, menuBattleBtn, false},
        {{step::Completion, 0}, menuBattleBtn, true},
        {{step::Completion, 0}, other, false},
        {{step::Completion, 5}, menuBattleBtn, false},
        {{step::Finished, 0}, other, true},
        {{step::None, 0}, other, true},
        {{100, 0}, other, true},
    };
    for (const auto& [moment, control, allowed] : cases) {
        TutorialManager::SetStep(moment.first, moment.second);
        EXPECT_EQ(CheckButtonAccess::Check(control), allowed) << moment.first << ", " << moment.second;
    }
}

}  // namespace
