#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

// Small components that decide when a decoration shows, replays or goes.

// Destroys its object once the particles of all its systems have died, but not in its first half second.
class AutoDestroyParticle final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;

private:
    void FrameStep() override;

    float t = 0;
};

// Destroys its object when the particle system on it is spent.
class ParticleDestroyer final : public Component {
    void FrameStep() override;
};

// Destroys its object after a while.
class DestroyAfter final : public Component {
public:
    float Delay = 0.5f;

private:
    void Launch() override;
};

// Deactivates its object a while after each activation; never, with a delay of 0.
class AutoDisable final : public Component {
public:
    float delay = 0;

private:
    void Enabled() override { value = delay; }
    void FrameStep() override;

    float value = 0;
};

// Replays a burst of particles at steady or random intervals.
class ParticleAutoEmmiter final : public Component {
public:
    Ref<ParticleSystem> particle;  // the object's own when not set
    float interval = 0;
    bool isRandom = false;
    float minInterval = 5;
    float maxInterval = 10;

private:
    void Launch() override;
    void FrameStep() override;
    void Rewind();

    float t = 0;
};

// Shows one of its objects at random. In a loop, each of them replays on a random period of its own.
class RandomEnable final : public Component {
public:
    std::vector<Ref<Object>> gameObjects;
    bool InLoop = false;
    float lifeTime = 3.5f;
    float lifeTimeTelorance = 5;

private:
    void Launch() override;
    void FrameStep() override;
    void Restart(std::size_t index, bool shown);

    std::vector<float> objectLifeTime;
};
