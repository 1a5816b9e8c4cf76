#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

// A button that flips between on and off, and shows its mark while on.
class Toggle final : public Button {
public:
    Ref<Object> mark;
    Signal<bool> onChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on) {
        const bool changed = std::exchange(on_, on) != on;
        ShowMark();
        if (changed) onChanged(on);
    }

    void Setup() override { ShowMark(); }
    void Click(const PointerEvent& event) override {
        if (interactable) SetOn(!on_);
        Button::Click(event);
    }

private:
    void ShowMark() {
        if (mark) mark->SetActive(on_);
    }

    bool on_ = false;
};
