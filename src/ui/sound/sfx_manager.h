#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

class AudioSource;

enum class SFXType { UI, GamePlay };

// The long-lived player of short sounds, with one channel for the interface and one for the battle.
// A name without a sound is silent, and a logged error.
class SFXManager final : public Component {
public:
    static inline Ref<SFXManager> instance;

    std::vector<AudioClip> SFXes;
    Template instanceSFXPlayer;
    Ref<AudioSource> audioSourceUI;
    Ref<AudioSource> audioSourceSFX;

    // Replaces what the channel was playing.
    void Play(std::string_view sfxName, SFXType type) { Play(sfxName, 1, type); }
    void Play(std::string_view sfxName, float pitch, SFXType type);
    // Sounds over whatever the channel plays.
    void PlayInstance(std::string_view sfxName, SFXType type);
    // Sounds from an object of its own, which goes with the scene.
    void PlayInstance(std::string_view sfxName, float pitch);

    void Launch() override;

private:
    AudioClip Audible(std::string_view sfxName) const;
    AudioSource* Channel(SFXType type) const;
};

// The same, for short. They are silent while there is no manager.
void PlayUiSound(std::string_view name, float pitch = 1);    // `Play` on the interface channel
void PlayGameSound(std::string_view name, float pitch = 1);  // `Play` on the game-play channel
void OverlapUiSound(std::string_view name);                  // `PlayInstance` on the interface channel
void OverlapGameSound(std::string_view name);                // `PlayInstance` on the game-play channel
void PlayPitchedSound(std::string_view name, float pitch);   // `PlayInstance` with a pitch
