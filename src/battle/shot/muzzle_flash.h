#pragma once

#include <vector>

#include "engine/scene/object.h"

class ParticleSystem;

// The kinds of flash. A shell's `muzzleId` is one of these.
enum class Muzzle { Cannon, Heavy, Gun, Puff, Energy, Magic };

// The flash of a barrel, which points along its object's x axis.
class MuzzleFlashController final : public Component {
public:
    Ref<ParticleSystem> ps;  // the object's own when left empty

    void Play();
};

Template MuzzleFlash(Muzzle kind);
// One of each kind, in order: what a tank puts on its muzzle.
std::vector<Template> MuzzleFlashes();
