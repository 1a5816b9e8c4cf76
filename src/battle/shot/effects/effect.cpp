/*
 * Sets up an effect's root and its layers: the root's own particle system acts as the timer that
 * removes the object, while each layer sits on a child.
 */
#include "battle/shot/effects/effect.h"

#include "battle/field/layers.h"
#include "engine/audio/audio_source.h"

void BeginEffect(Object& root, const char* sound, float seconds) {
    root.name = "effect";
    root.Sorted(layer::Effects);
    root.Add<ParticleSystem>(ParticleSettings{.duration = seconds, .destroyWhenDone = true});
    if (sound) root.Add<AudioSource>(sound);
}

ParticleSystem& AddParticles(Object& parent, ParticleSettings settings) {
    return parent.AddChild("particles").Add<ParticleSystem>(std::move(settings));
}
