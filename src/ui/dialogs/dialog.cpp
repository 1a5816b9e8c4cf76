/*
 * Carries one dialog from its opening fade to its removal. A button runs its action and calls
 * `Close`, which starts the fade-out and a timer of the same length; the timer then has the
 * manager take the dialog off the stack. A dialog without a canvas group cannot fade and leaves at
 * once. `closing_` guards the whole path, so a second click during the fade does nothing.
 */
#include "ui/dialogs/dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"

void Fade::Begin(bool in) {
    startTime_ = Time::Now();
    in_ = in;
    running_ = true;
}

float Fade::Step() {
    const float progress = Clamp01((Time::Now() - startTime_) / kSeconds);
    running_ = progress < 1;
    // A fade-out runs the same clock backwards: 0.025 s into the 0.1 s it returns 0.75.
    return in_ ? progress : 1 - progress;
}

void Dialog::Setup() {
    PlayUiSound("pause");
    if (CloseButton) CloseButton->onClick.Add(this, &Dialog::CloseButton_Click);
    canvasGroup = object().Get<CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 0;
    animation = object().Get<Animator>();
}

void Dialog::FadeIn() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    fade_.In();
}

void Dialog::FadeOut() {
    if (animation && animation->HasState("HideDialog")) animation->Play("HideDialog");
    if (canvasGroup) fade_.Out();
}

void Dialog::LateFrameStep() {
    constexpr float kFirstOpacity = 0.1f;
    if (!fade_.IsRunning()) return;
    const float progress = fade_.Step();
    // On the way in the opacity is never below 0.1, so the dialog shows from its first step.
    canvasGroup->alpha = fade_.IsIn() ? std::max(progress, kFirstOpacity) : progress;
    if (fade_.IsIn() || fade_.IsRunning()) return;
    if (animation) animation->SetEnabled(false);
    object().Scaled(1);
}

void Dialog::Close() {
    if (closing_) return;
    PlayUiSound("close");
    if (canvasGroup) {
        BeginClosing();
    } else {
        _close();
    }
}

void Dialog::BeginClosing() {
    closing_ = true;
    if (canvasGroup) canvasGroup->interactable = false;
    FadeOut();
    Invoke("_close", Fade::kSeconds, &Dialog::_close);
}

void Dialog::_close() {
    closing_ = !PreventExit;
    if (closing_) parentDialogManager->Dismiss(*this);
}

void Dialog::OkButton_Click() {
    if (closing_) return;
    // If the action has itself begun the fade-out, `closing_` is set and the `Close` after it
    // returns at once.
    OkAction(*this);
    Close();
}

void Dialog::CloseButton_Click() {
    if (PreventExit || closing_) return;
    CancelAction(*this);
    Close();
}

void Dialog::SetFrozen(bool frozen) {
    if (animation) animation->SetEnabled(!frozen);
    if (auto* button = object().Get<Button>()) button->SetEnabled(!frozen);
    if (canvasGroup) canvasGroup->blocksTaps = !frozen;
}
