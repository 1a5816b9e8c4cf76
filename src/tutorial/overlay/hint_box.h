#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class Label;

// A box with a hint, which the tutorial's script calls up by name.
class TutorialDialog final : public Component {
public:
    Ref<Animator> anim;
    std::string dialogName;
    Ref<Label> txt;
    int dialogId = -1;  // counted from message 2300
    bool shown = false;

    void Show();
    void Hide();
};
