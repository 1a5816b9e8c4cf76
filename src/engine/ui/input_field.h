#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/ui/pointer.h"

class Label;

// Text that the player types. A tap gives it the keyboard; Enter submits it, and a tap elsewhere or the back key
// leaves it.
class InputField : public PointerHandler {
public:
    // Whether any field has the keyboard.
    static bool AnyFocused();

    Ref<Label> label;
    Ref<Label> placeholder;  // shown while the field is empty and left alone
    Ref<Object> caret;
    int characterLimit = 300;  // in UTF-16 units
    bool interactable = true;
    // Whether to take a typed character. Enter comes as a line break, which submits unless this takes it.
    std::function<bool(char32_t)> accepts;

    Signal<> onChanged;
    Signal<> onSubmit;
    Signal<> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void Focus();
    void Unfocus();
    bool IsFocused() const;

    void Click(const PointerEvent& event) override;
    void FrameStep() override;
    void LateFrameStep() override;
    void Disabled() override;

private:
    void Edit();
    void Insert(char32_t character);
    void Erase();
    void MoveCaret(bool rightwards);

    std::string text_;
    std::size_t caretAt_ = 0;
    float lastEdit_ = 0;
};
