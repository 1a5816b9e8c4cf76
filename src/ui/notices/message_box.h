#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/object.h"

class Button;
class Label;

// A question that needs no dialog stack: it brings its own screen and removes itself when answered.
class MessageBoxController final : public Component {
public:
    Ref<Button> OKButton;
    Ref<Button> CancleButton;
    Ref<Label> TextObject;
    std::string text;
    std::string OKtext;
    std::string CancelText;
    Callback<> onOK_Click;
    Callback<> onCancel_Click;

private:
    void Launch() override;
    void Wire(Button& button, const std::string& caption, const Callback<>& answer);
};

// Makes message boxes, in any scene. One long-lived object.
class WindowsController final : public Component {
public:
    static inline Ref<WindowsController> instance;

    Template prefMessageBox;

    void ShowMessagBox(std::string text, std::string okText, std::string canceltext, Callback<> onOK_Click,
                       Callback<> onCancle_Click) const;

private:
    void Setup() override;
};
