#pragma once

#include "engine/scene/object.h"

class Animator;
class ParticleSystem;
class TankLock;

// What is seen on and around a tank besides the tank itself. `hull` is the rectangle around its outline.
namespace tankfx {

// The markers of the status items, hidden.
TankLock& AddIce(Object& tank, const Rect& hull);
TankLock& AddJam(Object& tank, const Rect& hull);
TankLock& AddPoison(Object& tank, const Rect& hull);
TankLock& AddShield(Object& tank, const Rect& hull);
// With the triggers "1.5x", "2x", "3x" and "Hide".
Animator& AddMultiplier(Object& parent);

// Rises wherever its object moves.
ParticleSystem& AddDust(Object& parent);
ParticleSystem& AddExhaust(Object& pipe, Color fumes);
// These wait to be played.
ParticleSystem& AddBurst(Object& parent, float size, Color tint);
ParticleSystem& AddFire(Object& parent, float size);
ParticleSystem& AddArrival(Object& parent);

// Templates, which remove themselves.
void BuildHealing(Object& root);
void BuildLockOn(Object& root);
void BuildDizziness(Object& root);
void BuildDeparture(Object& root);

}  // namespace tankfx
