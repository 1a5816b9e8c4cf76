/*
 * Flips a state at each press, shows it through the animator and then tells the owner.
 */
#include "ui/widgets/toggle_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

void ToggleButton::Setup() {
    if (!btn) btn = object().Get<Button>();
    SetOn(DefaultValue);
    if (btn) btn->onClick.Add(this, &ToggleButton::Press);
}

// Does not raise Click, so an owner can set the state without being called back.
void ToggleButton::SetOn(bool on) {
    inOn = on;
    if (btn && anim) anim->SetInteger("Value", on ? 1 : 0);
}

void ToggleButton::Press() {
    SetOn(!inOn);
    Click();
}
