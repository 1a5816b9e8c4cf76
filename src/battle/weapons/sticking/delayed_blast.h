#pragma once

#include "battle/shot/projectile.h"

// A shell that stops at its first hit and does its damage a moment later, to whatever is in reach by then.
class DelayedBlast : public Shellik {
protected:
    static constexpr float delay = 0.5f;

    // What is seen from the hit on. It digs the crater once `delay` has passed.
    virtual Sequence Strike(Vec2 point) = 0;

private:
    void Contact(const Collision& hit) final {
        if (!IsFirstHit(hit)) return;
        StopDead();
        Tremble();
        ShowEffect(particle, hit.point);
        HurtAround(hit.point, radius, Damage, {}, delay);
        Start(Strike(hit.point));
        DestroyAfter(delay + kLingerSeconds);
    }
};
