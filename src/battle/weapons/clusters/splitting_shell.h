#pragma once

#include <vector>

#include "battle/shot/projectile.h"

// Makes no blast of its own: at its first hit it throws one part in each direction, with an entry of its damage list.
class SplittingShell : public Shellik {
public:
    Template SingleShotPart;
    Template splitParticle;
    std::vector<float> directions;  // in degrees
    float throwFactor = 0;          // of the full launch force

private:
    void Contact(const Collision& hit) final;
};
