/*
 * Plays short sounds by name. The free functions look up the name and the manager, and the manager
 * passes the clip through `Audible`, so the player's switch is read anew for each sound. The sound
 * then replaces a channel's clip, overlaps it, or gets an object of its own.
 */
#include "ui/sound/sfx_manager.h"

#include "core/state/shared_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/scene/sole_instance.h"
#include "ui/sound/sound_players.h"

void SFXManager::Launch() {
    BecomeSoleInstance(*this);
}

// Empty when the bank lacks it or the player has switched sounds off.
AudioClip SFXManager::Audible(std::string_view sfxName) const {
    const AudioClip clip(sfxName);
    // A clip outside `SFXes` is treated like a muted one, even if it exists elsewhere.
    return SharedInfo::settings.PlaySFX && Holds(SFXes, clip) ? clip : AudioClip();
}

AudioSource* SFXManager::Channel(SFXType type) const {
    return (type == SFXType::UI ? audioSourceUI : audioSourceSFX).get();
}

void SFXManager::Play(std::string_view sfxName, float pitch, SFXType type) {
    const AudioClip clip = Audible(sfxName);
    AudioSource* source = Channel(type);
    // Returns before the source is touched, so a muted sound doesn't cut off what the channel is
    // playing.
    if (!clip || !source) return;
    source->clip = clip;
    source->pitch = pitch;
    source->Play();
}

void SFXManager::PlayInstance(std::string_view sfxName, SFXType type) {
    if (AudioSource* source = Channel(type)) source->PlayOneShot(Audible(sfxName));
}

// Pitch is set on a source, so sounds that overlap at different pitches need a source each. The
// second argument's type alone separates this overload from the channel one.
void SFXManager::PlayInstance(std::string_view sfxName, float pitch) {
    const AudioClip clip = Audible(sfxName);
    if (!clip || !instanceSFXPlayer) return;
    auto& player = Instantiate<InstanceSFX>(instanceSFXPlayer);
    // Pitch and clip must be set before `Play`, which copies them to the source. The object
    // destroys itself once the clip has ended.
    player.pitch = pitch;
    player.clip = clip;
    player.Play();
}

namespace {

// Without a manager the name is still looked up, so that a misspelt one is reported wherever it is played.
SFXManager* ManagerFor(std::string_view name) {
    return AudioClip(name) ? SFXManager::instance.get() : nullptr;
}

}  // namespace

void PlayUiSound(std::string_view name, float pitch) {
    if (SFXManager* manager = ManagerFor(name)) manager->Play(name, pitch, SFXType::UI);
}

void PlayGameSound(std::string_view name, float pitch) {
    if (SFXManager* manager = ManagerFor(name)) manager->Play(name, pitch, SFXType::GamePlay);
}

void OverlapUiSound(std::string_view name) {
    if (SFXManager* manager = ManagerFor(name)) manager->PlayInstance(name, SFXType::UI);
}

void OverlapGameSound(std::string_view name) {
    if (SFXManager* manager = ManagerFor(name)) manager->PlayInstance(name, SFXType::GamePlay);
}

void PlayPitchedSound(std::string_view name, float pitch) {
    if (SFXManager* manager = ManagerFor(name)) manager->PlayInstance(name, pitch);
}
