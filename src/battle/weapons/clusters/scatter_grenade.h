#pragma once

#include "battle/weapons/bouncing/fuse_shell.h"

// Stops and blasts at its first hit, but hurts only a moment later; it throws five parts up from above the spot.
class ScatterGrenade : public Shellik {
public:
    Template plasmaGrenadePart;  // carries a `FuseShell`
    Color shockColor;
    float shockSt = 1;
    float delay = 0.5f;  // from the hit to its damage, flash and crater

protected:
    static constexpr int kParts = 5;

    // From the hit to the grenade's end.
    virtual Sequence ShotParts() = 0;
    void BlastAfterDelay(int damage);
    void ThrowPart(int index, int damage);

private:
    void Contact(const Collision& hit) final;
    void explosion();
};
