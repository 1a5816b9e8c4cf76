/*
 * Makes message boxes from a template and wires their two buttons. ShowMessagBox fills the fields
 * of a new box, and Launch copies them to the labels, so they must be set before Launch runs.
 * Either button hides and destroys the box, then calls its own callback.
 */
#include "ui/notices/message_box.h"

#include "engine/scene/sole_instance.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

void MessageBoxController::Launch() {
    TextObject->text = text;
    Wire(*OKButton, OKtext, onOK_Click);
    Wire(*CancleButton, CancelText, onCancel_Click);
}

void MessageBoxController::Wire(Button& button, const std::string& caption, const Callback<>& answer) {
    button.object().GetInChildren<Label>()->text = caption;
    // The handler keeps a reference to the answer, not a copy, so Wire must be given a member of
    // this box and never a temporary.
    button.onClick.Add(this, [this, &answer] {
        object().Hidden().Destroy();
        answer();
    });
}

void WindowsController::Setup() {
    BecomeSoleInstance(*this);
}

void WindowsController::ShowMessagBox(std::string text, std::string okText, std::string canceltext,
                                      Callback<> onOK_Click, Callback<> onCancle_Click) const {
    auto& box = Instantiate<MessageBoxController>(prefMessageBox);
    box.text = std::move(text);
    box.OKtext = std::move(okText);
    box.CancelText = std::move(canceltext);
    box.onOK_Click = std::move(onOK_Click);
    box.onCancel_Click = std::move(onCancle_Click);
}
