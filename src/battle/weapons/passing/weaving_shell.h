#pragma once

#include "battle/shot/projectile.h"

// A spirit that weaves along its line of aim through ground and shields, and blasts only on an opponent.
class WeavingShell : public Shellik {
public:
    void FrameStep() override;
    void TriggerEnter(Collider& other) override;

protected:
    void Fired() override;
    // One frame along the line.
    virtual void Drift();
    virtual void Blast() { explode(Position(), penetrate); }

    float MoveSpeed = 300;
    float frequency = 7;
    float magnitude = 15;
    float _phase = 0;

private:
    Vec2 axis;
    Vec2 pos;  // on the line that it weaves around
    float ti = 0;
};
