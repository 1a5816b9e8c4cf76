#pragma once

#include <string>

#include "engine/particles/particle_settings.h"
#include "engine/scene/object.h"

// Puts moving scenery in front of an arena's backdrop. Places are those of the canvas, and a picture is one of the
// arena's own unless its name says which atlas it is in.
class SceneryStage {
public:
    SceneryStage(Object& root, int arena) : root_(root), arena_(arena) {}

    Sprite Picture(const std::string& name) const;
    Object& Still(const std::string& picture, Vec2 at, float scale = 1);
    Object& Drifting(const std::string& picture, Vec2 at, float speed, float scale = 1);
    void Clouds(Color tint, float speed = 8);
    // A plant, standing on that point.
    void Swaying(const std::string& picture, Vec2 foot, float scale, float wind);
    // A cloth that flies to the right of that point. Its picture has the hoist at the bottom.
    void Flag(const std::string& picture, Vec2 hoist, float scale = 1);
    // A band across the whole scene, whose crests are at that height.
    void Waves(const std::string& picture, float crest, float speed, float power);
    // Rays that take turns in sweeping between two directions, where 0 is to the right.
    void Rays(Vec2 source, float fromDegrees, float toDegrees, int count, float length, float brightness);
    // Strikes for a moment, once in every period.
    void Bolt(Vec2 from, Vec2 to, float period);
    void Glow(Vec2 at, float size, Color tint, float period);
    // A steady stream from one place, such as smoke.
    void Stream(Vec2 at, ParticleSettings settings);
    // A steady fall over the whole field, in front of the tanks.
    void Weather(ParticleSettings settings);

    static void Spin(Object& object, float secondsPerTurn);
    static void Bob(Object& object, float height, float degrees, float period);
    static void Pulse(Object& object, float dimmest, float period);

private:
    Object& root_;
    int arena_;
};
