#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Animator;
class Button;

// An on-off button. Its owner reads `IsOn` when `Click` is raised.
class ToggleButton final : public Component {
public:
    Ref<Button> btn;  // the object's own when not set
    Ref<Animator> anim;
    bool DefaultValue = false;
    Callback<> Click;

    bool IsOn() const { return inOn; }
    void SetOn(bool on);

private:
    void Setup() override;
    void Press();

    bool inOn = false;
};
