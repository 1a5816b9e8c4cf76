#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

// A number that each particle draws for itself: `{20, 60}`, or just `40`.
struct Between {
    constexpr Between(float value) : low(value), high(value) {}
    constexpr Between(float low, float high) : low(low), high(high) {}

    float low;
    float high;
};

struct ParticleBurst {
    float time = 0;  // from the start of each cycle
    int count = 0;
};

enum class EmitterShape {
    Point,
    Circle,  // anywhere inside the radius `extent.x`
    Ring,    // on its edge, on the side that the particle flies toward
    Box,     // anywhere in a rectangle of the size `extent`
};

enum class ParticleSpace {
    World,  // particles stay behind when their emitter moves
    Local,  // they move, turn and scale with it; use this under a canvas that slides or pops
};

// Everything about a particle effect. Angles are degrees, counter-clockwise from the emitter's right; times are
// seconds.
//
//     object.Add<ParticleSystem>(ParticleSettings{
//         .sprite = "fx/dirt", .bursts = {{0, 12}}, .speed = {150, 320}, .spread = 100, .gravity = {0, -600}});
struct ParticleSettings {
    Sprite sprite{};
    Blend blend = Blend::Normal;

    float rate = 0;             // particles a second
    float ratePerDistance = 0;  // particles for each unit that the emitter travels
    std::vector<ParticleBurst> bursts{};
    float duration = 1;  // of one cycle of emission
    bool loop = false;
    float delay = 0;
    int maxParticles = 400;

    Between lifetime = 1;
    Between speed = 0;
    Between size = 32;  // the width; the height keeps the sprite's shape
    Between rotation = 0;
    Between spin = 0;

    EmitterShape shape = EmitterShape::Point;
    Vec2 extent{};
    float direction = 90;
    float spread = 360;  // the whole angle of the fan around `direction`

    Vec2 gravity{};
    float drag = 0;  // how fast speed dies away, per second

    // Each particle takes one of these, or white.
    std::vector<Color> startColors{};
    // Factors at evenly spaced moments from birth to death.
    std::vector<float> sizeOverLife{};
    std::vector<Color> colorOverLife{};
    std::vector<float> alphaOverLife{1, 1, 0};

    bool alignToVelocity = false;  // the sprite's right side leads
    ParticleSpace space = ParticleSpace::World;
    bool playOnStart = true;       // at each activation
    bool destroyWhenDone = false;  // the whole object, once the systems below it are done too
};
