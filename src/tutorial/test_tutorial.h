#pragma once

#include "engine/scene/component.h"

class Button;

// A developer's button that reports a step as completed, to reach a later step without playing the earlier ones.
class TestTutorial final : public Component {
public:
    Ref<Button> btnOK;
    int level = 0;

private:
    void Launch() override;
};
