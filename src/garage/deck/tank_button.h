#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Button;
class CanvasTankChanger;
class Label;

// A tank's picture and name, to choose it by.
class SelectTankButton final : public Component {
public:
    int TankId = 1;
    int TankLevel = 1;
    Callback<int /*tankId*/> ClickSelect;
    Ref<Button> btnIcon;
    Ref<Label> txtTankName;
    Ref<CanvasTankChanger> tankChanger;

private:
    void Launch() override;
    void FrameStep() override;

    int lastLevel = -1;
};
