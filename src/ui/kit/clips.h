#pragma once

#include "engine/animation/clip.h"

class Animator;
class CanvasGroup;

// The stock moves. Combine them with `Clip::With`.
namespace kit {

// In with a little overshoot, and away to nothing.
Clip Pop(Object& object, float fromScale = 0, float seconds = 0.25f);
Clip Shrink(Object& object, float seconds = 0.15f);
// From an offset to its place, and from its place to an offset.
Clip SlideIn(Object& object, Vec2 from, float seconds = 0.3f);
Clip SlideOut(Object& object, Vec2 to, float seconds = 0.25f);
// These give the object a group if it has none.
Clip FadeIn(Object& object, float seconds = 0.2f);
Clip FadeOut(Object& object, float seconds = 0.2f);
// A short swell, and a short rattle, to answer an event.
Clip Punch(Object& object, float amount = 0.2f);
Clip Shake(Object& object, float degrees = 8);

// These loop.
Clip Pulse(Object& object, float amount = 0.06f, float period = 1);
Clip Bob(Object& object, Vec2 reach = {0, 6}, float period = 1.6f);
Clip Sway(Object& object, float degrees = 4, float period = 2.4f);
Clip Spin(Object& object, float period);

// Plays the clip whenever the object becomes active, on a layer of its own.
Animator& Animate(Object& object, Clip clip);

}  // namespace kit
