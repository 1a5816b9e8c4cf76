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
    // Its pace swells and ebbs a little around that.
    float speedFrequency = 3;
    float speedMagnitide = 1;
    // The sideways weave, in radians a second and in units.
    float frequency = 20;
    float magnitude = 0.5f;
    float _phase = 0;

private:
    Vec2 axis;
    Vec2 pos;  // on the line that it weaves around
    float ti = 0;
};
