/*
 * Holds the tutorial's script as data. Named spots feed a small chained builder that fills one
 * sub-step per row, and Step numbers the rows by their order in the list. The moments in steps.h
 * refer to rows by those numbers, so a row added or removed in the middle of a step shifts the
 * later ones, and their moments must be changed with them.
 */
#include "tutorial/step_table.h"

#include <initializer_list>
#include <utility>

#include "tutorial/steps.h"

namespace {

using Who = TutorialCharacterType;
using Panel = DarPanelType;
using Finger = TutorialFingerType;

// The anchor says which height on the left edge y counts from, and y grows upwards. The turn timer
// at {680, -52} from the top lies 52 below the upper edge, and stays there whatever the screen's
// height.
struct Spot {
    Vec2 position;
    AnchorType anchor = AnchorType::Bottom;
};

// The screens' layouts must keep their controls on these spots, in every language.
constexpr Spot kOffScreen{{1000, -200}};
// Four steps point here, so moving the button means changing this one line.
constexpr Spot kBattleButton{{1251, 90}};
constexpr Spot kDeckStartButton{{1255, 107}};
constexpr Spot kFirstChestSlot{{377, 78}};
constexpr Spot kChestOpenButton{{780, -215}, AnchorType::Center};
constexpr Spot kTurnTimer{{680, -52}, AnchorType::Top};
constexpr Spot kTopOfScreen{{680, -68}, AnchorType::Top};
constexpr Spot kGarageBackButton{{55, -27}, AnchorType::Top};
constexpr Spot kAmmoCard{{627, 62}};
constexpr Spot kFireButton{{1292, 77}};
constexpr Spot kGarage{{390, 290}};
constexpr Spot kGarageRoof{{373, 353}};
constexpr Spot kJoystick{{265, -204.3f}, AnchorType::Center};
constexpr Spot kBlueTank{{213, 319}};
constexpr Spot kUpgradeButton{{822, -155}, AnchorType::Center};
constexpr Spot kCollector{{145, 250}};
constexpr Spot kCollectorBubble{{170, 445}};

// One row of the script, written as what happens at a spot. A bare spot shows nothing.
class At {
public:
    // Fields not named here keep the defaults of TutorialSubStep: no speaker, panel or finger, and
    // -1 for voice and text. That is why a bare row shows nothing.
    explicit At(Spot spot) : row_{.position = spot.position, .anchorType = spot.anchor} {}

    At& Speak(Who speaker, int voice = -1, int text = -1) {
        row_.characterType = speaker;
        row_.dialogTextId = text;
        return Voice(voice);
    }

    // Used alone for a line without a speaker. With the general hint box the same number also
    // picks the box's text, as 27 does in the aiming lesson.
    At& Voice(int voice) {
        row_.dialogId = voice;
        return *this;
    }

    // A zero hole keeps the size that the panel was built with, 230 by 230 for the circle. The
    // full panel has no hole, so its rows give none.
    At& Darken(Panel panel, Vec2 hole = {}) {
        row_.darkPanelType = panel;
        row_.Size = hole;
        return *this;
    }

    At& Point(Finger finger = Finger::Tap) {
        row_.fingerType = finger;
        return *this;
    }

    At& Hint(const char* box) {
        row_.DialogName = box;
        return *this;
    }

    // The box's own place then counts as an offset from this row's spot instead of from the
    // screen's corner.
    At& HintHere(const char* box) {
        row_.translateDialog = true;
        return Hint(box);
    }

    // For rows without the full panel, which takes taps by itself.
    At& CatchTaps() {
        row_.TransparentPanel = true;
        return *this;
    }

    // Refers into the builder, so the row has to be copied before the list that holds the builder
    // is gone. Step does this by passing it on by value.
    const TutorialSubStep& Row() const { return row_; }

private:
    TutorialSubStep row_;
};

// The count of rows so far is the next row's number, so numbers run from 0 without gaps and
// AddSubStep has no duplicate to refuse. An empty list, as for the finished step, gives a step
// without rows.
TutorialStep Step(int stepId, std::initializer_list<At> rows) {
    TutorialStep step{.stepId = stepId};
    for (const At& row : rows) step.AddSubStep(static_cast<int>(step.subSteps.size()), row.Row());
    return step;
}

}  // namespace

// emplace does not overwrite, so the first row under a number stays.
bool TutorialStep::AddSubStep(int subStepId, TutorialSubStep subStep) {
    return subSteps.emplace(subStepId, std::move(subStep)).second;
}

// Points into the map, so it holds while the step lives and the row is not erased; adding other
// rows does not move it. The first battle ends at row 10, so asking for 11, the sign-up moment,
// gives null.
const TutorialSubStep* TutorialStep::GetSubStep(int substepId) const {
    const auto found = subSteps.find(substepId);
    return found == subSteps.end() ? nullptr : &found->second;
}

// The numbers in the row comments are notes for the reader; the order alone decides. Bare rows are
// real moments in which the screen has the lead, such as row 8 of the movement battle, where
// driving begins. Take care at a step's end too: some screens count past the last row and rely on
// finding nothing there, so a row added to the first battle would land on the sign-up moment.
std::vector<TutorialStep> BuildStepTable() {
    // clang-format off
    return {
        Step(step::FirstBattle, {
            /*  0 */ At(kOffScreen),
            /*  1 */ At(kOffScreen).Speak(Who::DepLeft, 1, 0).Darken(Panel::ClickableFull),
            /*  2 */ At(kOffScreen).Speak(Who::Enemy, 2, 1).Darken(Panel::ClickableFull),
            /*  3 */ At({}),
            /*  4 */ At(kOffScreen).Voice(27).Point(Finger::Target).Hint("dlgMessage"),
            /*  5 */ At(kAmmoCard).Voice(28).Darken(Panel::BulletBar).Point().Hint("dlgMessage"),
            /*  6 */ At(kFireButton).Darken(Panel::Circle).Point(),
            /*  7 */ At(kOffScreen),
            /*  8 */ At(kOffScreen).Speak(Who::Enemy, 3, 2).Darken(Panel::ClickableFull),
            /*  9 */ At(kOffScreen).Speak(Who::Left, 4, 3),
            /* 10 */ At(kOffScreen).Speak(Who::Left, 5, 4).CatchTaps(),
        }),
        Step(step::BuildGarage, {
            /*  0 */ At(kOffScreen).Speak(Who::Right, 6, 5).CatchTaps(),
            /*  1 */ At(kGarage).Speak(Who::Right, 7, 6).Darken(Panel::Circle).Point(),
            /*  2 */ At(kTopOfScreen),
        }),
        Step(step::ChooseTank, {
            /*  0 */ At(kGarageRoof).Speak(Who::Right, 8, 9).Point(),
            /*  1 */ At(kOffScreen).Speak(Who::Left, 19, 10).CatchTaps(),
            /*  2 */ At(kOffScreen).Speak(Who::Left).Point(Finger::ChangeTank).Hint("DlgSelectTank"),
            /*  3 */ At(kGarageBackButton).Point(Finger::TapUp),
            /*  4 */ At(kGarageBackButton),
        }),
        Step(step::MovementBattle, {
            /*  0 */ At(kBattleButton).Speak(Who::Left, 9, 11).Point(),
            /*  1 */ At(kBattleButton).Point(),
            /*  2 */ At({{0, 0}, AnchorType::Center}),
            /*  3 */ At({{415, -630}, AnchorType::Top}),
            /*  4 */ At(kDeckStartButton).Point(),
            /*  5 */ At(kDeckStartButton),
            /*  6 */ At(kTurnTimer).Darken(Panel::Square, {272, 104}).Hint("dlgTimerInfo").CatchTaps(),
            /*  7 */ At(kJoystick).Darken(Panel::Square, {320.5f, 179}).Hint("dlgMoveJoystick").CatchTaps(),
            /*  8 */ At(kDeckStartButton),
            /*  9 */ At(kTurnTimer).Darken(Panel::Square, {272, 104}).Hint("dlgTimerInfoShot").CatchTaps(),
            /* 10 */ At(kDeckStartButton),
            /* 11 */ At(kDeckStartButton),
        }),
        Step(step::FirstChest, {
            /*  0 */ At(kFirstChestSlot).Point(),
            /*  1 */ At(kChestOpenButton).Point(),
            /*  2 */ At({}),
            /*  3 */ At(kFirstChestSlot).Point(),
            /*  4 */ At(kDeckStartButton),
        }),
        Step(step::RageBattle, {
            /*  0 */ At(kBattleButton).Speak(Who::Left, 10, 17).Point(),
            /*  1 */ At(kBattleButton).Point(),
            /*  2 */ At(kBattleButton).Point(),
            /*  3 */ At(kDeckStartButton),
            /*  4 */ At(kOffScreen).Speak(Who::Enemy, 11, 18).Darken(Panel::ClickableFull),
            /*  5 */ At(kDeckStartButton),
            /*  6 */ At(kBlueTank).Darken(Panel::Circle, {200, 200}).HintHere("DlgBlueTank").CatchTaps(),
            /*  7 */ At(kDeckStartButton),
            /*  8 */ At(kOffScreen).Speak(Who::EnemyDep, 13, 20).Darken(Panel::ClickableFull),
            /*  9 */ At(kDeckStartButton),
            /* 10 */ At(kOffScreen).Speak(Who::Enemy, 12, 19).Darken(Panel::ClickableFull),
            /* 11 */ At(kDeckStartButton),
        }),
        Step(step::SecondChest, {
            /*  0 */ At({.position = {1235, 345}}).Speak(Who::Right, 14, 21).Darken(Panel::ClickableFull),
            /*  1 */ At(kFirstChestSlot).Point(),
            /*  2 */ At(kChestOpenButton).Point(),
            /*  3 */ At({}),
            /*  4 */ At(kFirstChestSlot).Point(),
            /*  5 */ At(kDeckStartButton),
        }),
        Step(step::AmmoUpgrade, {
            /*  0 */ At(kBattleButton).Point(),
            /*  1 */ At(kDeckStartButton),
            /*  2 */ At(kDeckStartButton),
            /*  3 */ At(kUpgradeButton).Point(),
        }),
        Step(step::LastBattle, {
            /*  0 */ At(kBattleButton).Speak(Who::Left, 15, 23).Point(),
            /*  1 */ At(kDeckStartButton),
            /*  2 */ At(kDeckStartButton),
        }),
        Step(step::ThirdChest, {
            /*  0 */ At(kFirstChestSlot).Point(),
            /*  1 */ At(kChestOpenButton).Point(),
            /*  2 */ At({}),
            /*  3 */ At(kFirstChestSlot).Point(),
            /*  4 */ At(kDeckStartButton),
        }),
        Step(step::MetalCollector, {
            /*  0 */ At(kCollector).Speak(Who::Right, 16, 24).Darken(Panel::Circle, {300, 300}).Point(),
            /*  1 */ At(kTopOfScreen),
            /*  2 */ At(kCollectorBubble).Point(),
        }),
        Step(step::Completion, {
            /*  0 */ At(kOffScreen).Speak(Who::Left, 17, 25).CatchTaps(),
            /*  1 */ At(kTopOfScreen),
            /*  2 */ At(kOffScreen).Speak(Who::Left, 18, 26).Darken(Panel::ClickableFull),
        }),
        Step(step::Finished, {}),
    };
    // clang-format on
}
