#pragma once

#include "engine/scene/component.h"

// Takes the HUD off the screen when the battle is over. The animator on its object needs the state "CanvasHide".
class BattleCanvasController final : public Component {
public:
    Ref<Object> TopCanvas;
    Ref<Object> ButtomCanvas;

    void HideAll();

    void FrameStep() override;

private:
    bool hiding_ = false;
};
