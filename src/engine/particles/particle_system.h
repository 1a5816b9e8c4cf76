#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/particles/particle_settings.h"

// Throws out small sprites: smoke, sparks, dirt, confetti. An effect is an object with one system, and often more on
// its children; playing, stopping, clearing and asking reach those too. The renderer's `color` tints all particles.
//
// Each system has random numbers of its own, so adding an effect never changes the course of a seeded game.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    // Starts a cycle of emission, unless one is running. Live particles stay.
    void Play();
    // Ends the emission; live particles live out their time.
    void Stop();
    // Removes the live particles.
    void Clear();
    // Throws out particles of this system at once, playing or not.
    void Emit(int count);
    // Holds this system as it is that long after its start, the same each time, until it is played again. Before the
    // start there is nothing to see.
    void ShowMoment(float seconds);

    bool IsEmitting() const;
    // Still emitting, about to start, or with particles left.
    bool IsPlaying() const;
    // Of this system alone.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Setup() override;
    void Enabled() override;
    void LateFrameStep() override;
    void Disabled() override;
    void Draw(Painter& painter) override;

    ParticleSettings settings;
    // Tints the particles born from now on.
    Color startColor;

private:
    // A particle as it was born. Where it is now follows from its age, so a frame that is not drawn costs next to
    // nothing.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size, rotation, spin, lifetime;
        float age = 0;
    };

    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void Age(float seconds);
    void Advance(float seconds);
    void EmitBursts(float from, float to);
    void EmitStream(float seconds);
    void Spawn(Vec2 worldOffset);
    Vec2 PlaceInShape(Vec2 heading);
    float Roll(Between range);
    void Paint(Painter& painter, const Particle& particle) const;

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool emitting_ = false;
    bool hasPlayed_ = false;
    bool held_ = false;
    float time_ = 0;  // within the cycle; below 0 during the delay
    float owed_ = 0;  // the part of a particle that the stream has earned
    std::optional<Vec2> lastPosition_;
};
