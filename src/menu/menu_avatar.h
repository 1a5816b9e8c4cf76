#pragma once

#include "engine/scene/component.h"

// Keeps the image of its object showing the player's avatar.
class MainMenuAvatarController final : public Component {
public:
    void FrameStep() override;

private:
    int lastAvatarId = -1;
};
