#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "tutorial/step_table.h"
#include "tutorial/steps.h"

// The tutorial's director. Where the player stands, a step and a sub-step, is process-wide: every screen reads it and
// moves it on. The server owns the step; the sub-step is the game's own. Each scene that shows the tutorial has one
// director, which has the current moment drawn whenever either number is set.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> instance;
    static inline Callback<> Change;                      // a setter stored a different number
    static inline bool loseInLastTutorialBattle = false;  // tells the main menu to offer that battle again

    static int StepNumber() { return stepNumber_; }
    static int SubStepNumber() { return subStepNumber_; }
    static bool IsAt(Moment moment) { return Now() == moment; }
    // At the moment's step, and at the moment or past it.
    static bool Reached(Moment moment) { return stepNumber_ == moment.step && subStepNumber_ >= moment.subStep; }
    static Moment Now() { return {stepNumber_, subStepNumber_}; }
    static bool IsFirstBattle() { return stepNumber_ == step::FirstBattle; }
    static bool IsOver() { return stepNumber_ > step::Completion; }

    // Each of these redraws at once, so a move to a new step uses SetStep, which alone fires no `Change`.
    static void SetStepNumber(int step);
    static void SetSubStepNumber(int subStep);
    static void NextSubStep() { SetSubStepNumber(subStepNumber_ + 1); }
    static void SetStep(int step, int subStep);
    static void SetStep(Moment moment) { SetStep(moment.step, moment.subStep); }
    // A moment of the current step: only the sub-step is set.
    static void MoveTo(Moment moment);

    // Once switched off, the numbers still move but nothing is drawn.
    static bool IsTutorialEnabled() { return isEnabled_; }
    static void Disable();
    static void Enable();

    // Back to how the process starts.
    static void Reset();

    void Initial() { steps = BuildStepTable(); }
    // Null where the script has no row.
    const TutorialSubStep* CurrentSubStep() const;
    void Show();

    std::vector<TutorialStep> steps;
    Callback<> Draw;   // the overlay that presents the current moment
    Callback<> Click;  // the screen's reaction when a tap or a voice line's end has moved the tutorial on

private:
    void Setup() override;
    void Launch() override { Show(); }

    static void Redraw();

    static inline int stepNumber_ = step::Unknown;
    static inline int subStepNumber_ = 0;
    static inline bool isEnabled_ = true;
};
