#pragma once

#include "engine/scene/object.h"

// The kinds of blast. The last three take the tint; the others have colours of their own.
enum class Blast { None, Fire, Inferno, Dirt, Rock, Metal, Water, Ice, Poison, Electric, Magic, Energy, Firework };

// A blast that covers that radius, with its sound. Empty for `None`.
Template BlastEffect(Blast kind, float radius, Color tint = {});
// A flash and a spray of sparks that hurt nobody: a shell cracking open, a part being thrown.
Template PopEffect(float radius, Color tint, const char* sound = nullptr);
// The impact object: the `CircleEfficient` with the circle that shows its reach.
Template ImpactArea(Color tint);

// The layers of a blast on an effect that is already begun, for one that has more to it.
void AddBlast(Object& effect, Blast kind, float radius, Color tint = {});
