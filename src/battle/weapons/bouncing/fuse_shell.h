#pragma once

#include "battle/shot/projectile.h"

// Bounces about until its fuse runs out, and blasts wherever it is by then.
class FuseShell : public Shellik {
public:
    float lifeTime = 3;  // the seconds that are left

    void FrameStep() override;
    void Contact(const Collision&) override {}

protected:
    void Burst();
};

// One that does not wait for its fuse once it has touched anything at all.
class TouchyShell : public FuseShell {
    void Contact(const Collision&) final { Burst(); }
};
