#pragma once

#include "engine/physics/registry.h"
#include "engine/scene/object.h"

// Lets the physics move an object, together with the colliders on it and on its children. Its fields, and the object's
// place, may be changed at any time. After `Remove()` the colliders stay, and follow the object.
class RigidBody final : public Component {
public:
    Vec2 velocity;
    float angularVelocity = 0;  // degrees a second, counter-clockwise
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    // Moved by its own velocity alone: nothing pulls, pushes or stops it.
    bool kinematic = false;
    // When false, the body and its colliders are out of the physics, queries included.
    bool simulated = true;
    bool freezeRotation = false;

    // Acts during the next physics step only.
    void AddForce(Vec2 force) { force_ += force; }
    // Changes the velocity at once.
    void AddImpulse(Vec2 impulse);
    // No velocity, no spin, kinematic.
    void Halt();

    bool IsSimulated() const { return simulated && IsRunning(); }
    int id() const { return id_; }

private:
    friend class Solver;

    void Setup() override;
    void Destroyed() override { object().hasBody = false; }
    // A body of mass 0 stays dynamic; it is just very light.
    float SolidMass() const { return std::max(mass, 1e-3f); }

    const int id_ = PhysicsRegistry::NewId();
    Vec2 force_;
};
