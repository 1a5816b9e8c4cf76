/*
 * Holds the tutorial's position in static numbers and has the scene's director draw it. The
 * setters store a number, fire `Change` if it differs, then redraw through `instance`, whose
 * `Show` calls `Draw` unless the tutorial is disabled. The numbers therefore move even in a scene
 * with no director.
 */
#include "tutorial/tutorial_manager.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/scene/object.h"
#include "ui/sound/voice_manager.h"

namespace {

const ResetOnRestart reset(TutorialManager::Reset);

}  // namespace

void TutorialManager::SetStepNumber(int step) {
    if (step != stepNumber_) {
        stepNumber_ = step;
        // Listeners run before the redraw, so if one of them moves the tutorial on, the redraw
        // below already uses the newer numbers.
        Change();
    }
    Redraw();
}

void TutorialManager::SetSubStepNumber(int subStep) {
    if (subStep != subStepNumber_) {
        Log::Info("Change tutorial step value {} {}", stepNumber_, subStep);
        subStepNumber_ = subStep;
        Change();
    }
    Redraw();
}

void TutorialManager::MoveTo(Moment moment) {
    // A mismatch is only logged: moment 3/2 during step 4 leaves the tutorial at 4/2.
    if (moment.step != stepNumber_)
        Log::Error("tutorial moment {}/{} during step {}", moment.step, moment.subStep, stepNumber_);
    SetSubStepNumber(moment.subStep);
}

void TutorialManager::SetStep(int step, int subStep) {
    // Both numbers are stored before the single redraw, so the new step is never drawn with the
    // old sub-step.
    stepNumber_ = step;
    subStepNumber_ = subStep;
    Redraw();
}

void TutorialManager::Disable() {
    isEnabled_ = false;
    StopVoice();
    if (instance) instance->object().SetActive(false);
}

void TutorialManager::Enable() {
    isEnabled_ = true;
    if (instance) instance->object().SetActive(true);
}

void TutorialManager::Reset() {
    stepNumber_ = step::Unknown;
    subStepNumber_ = 0;
    isEnabled_ = true;
    loseInLastTutorialBattle = false;
    Change.Clear();
}

const TutorialSubStep* TutorialManager::CurrentSubStep() const {
    const TutorialStep* current = FindBy(steps, &TutorialStep::stepId, stepNumber_);
    return current ? current->GetSubStep(subStepNumber_) : nullptr;
}

void TutorialManager::Show() {
    if (isEnabled_) Draw();
}

void TutorialManager::Setup() {
    instance = this;
    if (stepNumber_ == step::Unknown) subStepNumber_ = 0;
    Initial();
}

void TutorialManager::Redraw() {
    if (instance) instance->Show();
}
