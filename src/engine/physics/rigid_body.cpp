/*
 * Applies sudden changes to a body's motion and enlists it with the physics.
 */
#include "engine/physics/rigid_body.h"

void RigidBody::AddImpulse(Vec2 impulse) {
    // A mass of 0 divides as 0.001.
    if (!kinematic) velocity += impulse / SolidMass();
}

void RigidBody::Halt() {
    velocity = {};
    angularVelocity = 0;
    kinematic = true;
}

void RigidBody::Setup() {
    object().hasBody = true;
    PhysicsRegistry::Get().bodies.emplace_back(this);
}
