#pragma once

#include <vector>

#include "engine/scene/component.h"

// The credits. They give way to the main menu after a while, or at the first touch.
class AboutScene final : public Component {
public:
    float SceneDuration = 23;

    void LoadMainScene();

private:
    void Launch() override;
    void FrameStep() override;
};

// Brings its titles in one after the other, each time it becomes active.
class CastTitle final : public Component {
public:
    std::vector<Ref<Object>> casts;

private:
    void Enabled() override;
    Sequence ShowInTurn();
};
