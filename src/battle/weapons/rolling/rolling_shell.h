#pragma once

#include "battle/shot/projectile.h"

// A shell that leaves the physics where it lands and follows the ground line until its time is up. Unless a kind says
// otherwise, it blasts on the first tank or shield that it meets.
class RollingShell : public Shellik {
public:
    // What is seen and heard only while it rolls: dust, and a loop if one is given.
    void AddRollingEffects(const char* loop);

    float life = 2;  // the seconds of rolling that are left

    void FrameStep() override;
    void Contact(const Collision& hit) override;
    void TriggerEnter(Collider& other) override;

protected:
    void Fired() override { direction = startDirection; }
    // It stops where it crossed the edge, so it goes out of sight there.
    void Lost() override;
    // One frame on the ground.
    virtual void Roll() = 0;
    virtual Vec2 BlastPoint(const Collision& hit) const { return hit.point; }

    void StartRolling();
    // Where it gets to from `x` in this frame. Off the ground's ends a stretch counts as `fallbackLength` long.
    float Advance(float x, float fallbackLength = 1) const;
    // Moves on, with its centre half its blast radius above the ground.
    void FollowGround();
    void Spin(Object& wheel) const;
    static float GroundAngle(float x);
    float RideHeight() const { return static_cast<float>(radius / 2); }

    int direction = 1;
    bool isMoving = false;
    float lingerSeconds = kLingerSeconds;

private:
    void explode2(Vec2 point);

    Ref<Object> activeAudio;
};
