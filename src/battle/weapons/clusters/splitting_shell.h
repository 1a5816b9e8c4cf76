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

protected:
    // Throws the parts from where the shell is, and ends it; once only, and never after its first hit. A kind that
    // splits at another moment, such as the top of its flight, calls it from a hook of its own (`PhysicsStep`); should
    // it touch something first, it splits there.
    void Split();

private:
    void Contact(const Collision& hit) final;

    bool split_ = false;
};
