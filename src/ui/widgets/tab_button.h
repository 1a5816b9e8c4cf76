#pragma once

#include "engine/scene/object.h"

class Button;

// A tab with two looks. Its screen binds `button` and sets `value`; the look follows at the next frame.
class TabButton final : public Component {
public:
    Ref<Object> objDisable;
    Ref<Object> objEnabled;
    Ref<Button> button;
    bool value = false;

private:
    void Launch() override { ShowLook(); }
    void FrameStep() override {
        if (value != _value) ShowLook();
    }

    void ShowLook() {
        objEnabled->SetActive(value);
        objDisable->SetActive(!value);
        _value = value;
    }

    bool _value = false;
};
