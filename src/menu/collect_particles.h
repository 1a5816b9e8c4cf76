#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

// The shower of metal when a building is emptied. It plays the particles of its own object.
class ParticleMovement final : public Component {
public:
    void Collect() { object().Require<ParticleSystem>().Play(); }
};
