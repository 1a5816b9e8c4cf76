#pragma once

#include "engine/scene/component.h"

// The gauge of a building's storage. The image of its object fills up gently towards each new value.
class WaveController final : public Component {
public:
    int max = 0;
    int value = 0;

private:
    void PhysicsStep() override;

    float displayedValue = -1;
    float vel = 0;
};
