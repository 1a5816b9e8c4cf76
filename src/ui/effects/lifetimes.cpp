/*
 * Counts down or watches particle systems frame by frame, then destroys, hides or replays objects.
 * The timers add up Time::Delta, except in DestroyAfter, which leaves the wait to Invoke.
 */
#include "ui/effects/lifetimes.h"

#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

void AutoDestroyParticle::FrameStep() {
    constexpr float kGraceSeconds = 0.5f;
    t += Time::Delta();
    const auto hasParticles = [](const Ref<ParticleSystem>& system) { return system && system->ParticleCount() > 0; };
    // The grace period gives systems time to emit their first particles. A system that is gone
    // counts as empty, so an empty list ends the object after half a second.
    if (t >= kGraceSeconds && std::ranges::none_of(particles, hasParticles)) object().Destroy();
}

void ParticleDestroyer::FrameStep() {
    const auto* system = object().Get<ParticleSystem>();
    if (system && !system->IsPlaying()) object().Destroy();
}

void DestroyAfter::Launch() {
    Invoke("DestroyAfterMS", Delay, [this] { object().Destroy(); });
}

void AutoDisable::FrameStep() {
    if (value <= 0) return;
    value -= Time::Delta();
    if (value <= 0) object().SetActive(false);
}

void ParticleAutoEmmiter::Launch() {
    if (!particle) particle = object().Get<ParticleSystem>();
    Rewind();
}

void ParticleAutoEmmiter::Rewind() {
    t = 0;
    // Drawn anew for each round; without isRandom the interval set from outside stays.
    if (isRandom) interval = Random::Range(minInterval, maxInterval);
}

void ParticleAutoEmmiter::FrameStep() {
    t += Time::Delta();
    if (t <= interval) return;
    Rewind();
    if (!particle) return;
    particle->Stop();
    particle->Play();
}

void RandomEnable::Launch() {
    if (gameObjects.empty()) return;
    objectLifeTime.resize(gameObjects.size());
    for (std::size_t i = 0; i < gameObjects.size(); ++i) Restart(i, false);
    // Shown once even when InLoop is false, in which case nothing changes afterwards.
    Restart(Random::Range(0, Count(gameObjects)), true);
}

void RandomEnable::FrameStep() {
    for (std::size_t i = 0; InLoop && i < objectLifeTime.size(); ++i) {
        objectLifeTime[i] -= Time::Delta();
        if (objectLifeTime[i] <= 0) Restart(i, true);
    }
}

void RandomEnable::Restart(std::size_t index, bool shown) {
    // Switching off first makes an object that is already active go through activation again. With
    // the default values its next turn comes 3.5 to 8.5 seconds later.
    gameObjects[index]->SetActive(false);
    gameObjects[index]->SetActive(shown);
    objectLifeTime[index] = lifeTime + Random::Range(0.f, lifeTimeTelorance);
}
