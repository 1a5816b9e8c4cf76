/*
 * Takes the direction from the launch force, then places the shell itself every frame until it
 * touches an opponent.
 */
#include "battle/weapons/passing/weaving_shell.h"

#include "engine/core/time.h"

void WeavingShell::Fired() {
    pos = Position();
    axis = std::exchange(_shotForce, {}).Normalized();
    object().scale.y *= static_cast<float>(startDirection);
    object().SetRotation(axis.Degrees());
}

void WeavingShell::FrameStep() {
    if (!explided) Drift();
    Shellik::FrameStep();
}

void WeavingShell::Drift() {
    ti += Time::Delta();
    pos += axis * Time::Delta() * (MoveSpeed + std::sin(ti * speedFrequency) * speedMagnitide);
    // The sway is added to the point on the line and never stored in pos, so it cannot build up
    // into a drift.
    object().SetPosition(pos + axis.Rotated(90) * std::sin(_phase + ti * frequency) * magnitude);
}

void WeavingShell::TriggerEnter(Collider& other) {
    if (explided || !IsOpponentOf(playerId, other)) return;
    explided = true;
    Blast();
    Finish();
}
