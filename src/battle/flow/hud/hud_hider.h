#pragma once

#include "engine/scene/component.h"

// Takes the HUD off the screen when the battle is over. The animator on its object needs the state "CanvasHide".
class BattleCanvasController final : public Component {
public:
    Ref<Object> TopCanvas;
    Ref<Object> ButtomCanvas;

    void HideAll();
    // Slides away only the bottom row, the hand and the fire button, and leaves the players' panels.
    void HideControls();

    void FrameStep() override;

private:
    bool hiding_ = false;
    bool hidingControls_ = false;
};
