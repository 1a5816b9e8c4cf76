#pragma once

#include <string>

#include "engine/animation/clip.h"

class Button;
class ParticleSystem;

// A lit turntable whose top is at `position`. Gives the empty object on which a tank stands.
Object& AddPodium(Object& parent, Vec2 position, float scale, Color light);

// What the tank reveals share: a backdrop that takes every tap, a podium under turning rays, and a burst of confetti.
struct RevealStage {
    Object& root;
    Button& background;
    Object& rays;
    Object& stand;
    Object& flash;
    Object& hint;
    ParticleSystem& confetti;

    // Fades in, builds up to a flash and a sound at `climax`, and asks for a tap a second later.
    Clip Opening(float climax, std::string sound) const;
};

RevealStage AddRevealStage(Object& root, Vec2 position, float scale, Color light);
