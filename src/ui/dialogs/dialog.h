#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Animator;
class Button;
class CanvasGroup;
class Image;
class Dialog;
class DialogManager;
class Label;

using DialogAction = Callback<Dialog&>;

// A short fade, timed by the clock.
class Fade {
public:
    static constexpr float kSeconds = 0.1f;

    void In() { Begin(true); }
    void Out() { Begin(false); }
    bool IsRunning() const { return running_; }
    bool IsIn() const { return in_; }
    // How far in it is now, from 0 to 1. Reaching its end stops it.
    float Step();

private:
    void Begin(bool in);

    float startTime_ = 0;
    bool in_ = false;
    bool running_ = false;
};

// A pop-up window, and the base of every kind of one. A kind that overrides `Setup` calls this one at its end.
// The field `Text` hides the function of that name: inside a dialog, write `::Text(msg::Yes)`.
class Dialog : public Component {
public:
    Ref<Label> Caption;
    Ref<Label> Text;
    Ref<Button> CloseButton;
    DialogAction OkAction;
    DialogAction CancelAction;
    Ref<DialogManager> parentDialogManager;
    std::string _Caption;
    std::string _Text;
    // For a dialog that must be answered, or that waits for the server: nothing closes it while this is set.
    bool PreventExit = false;

    void FadeIn();
    void FadeOut();
    // Fades out and leaves the stack. A closing dialog takes no more input.
    void Close();
    bool IsClosing() const { return closing_; }
    // Each runs its action and closes.
    void OkButton_Click();
    void CloseButton_Click();

    void Setup() override;
    void LateFrameStep() override;

private:
    friend class DialogManager;

    void BeginClosing();
    void _close();
    void SetFrozen(bool frozen);

    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animation;
    Ref<Image> veil_;  // the shade between this dialog and those beneath it, when there are any
    Fade fade_;
    bool closing_ = false;
};
