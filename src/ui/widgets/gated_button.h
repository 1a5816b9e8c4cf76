#pragma once

#include "engine/ui/button.h"

// Passes its button's presses on only while it is interactable itself.
class PlButton final : public Component {
public:
    Ref<Button> button;
    Callback<> Click;
    bool interactable = false;

private:
    void Setup() override {
        button->onClick.Add(this, [this] {
            if (interactable) Click();
        });
    }
};
