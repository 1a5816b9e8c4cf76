#pragma once

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

// Mutes and unmutes the mixer's three groups for the player's music, sound and voice switches.
class AudioSettings final : public Component {
public:
    static constexpr float kUnread = -1000;

    static inline Ref<AudioSettings> instance;
    // The designed levels in decibels, read from the mixer once.
    static inline float musicDefaultVol = kUnread;
    static inline float sfxDefaultVol = kUnread;
    static inline float dialogDefaultVol = kUnread;
    static inline bool defaultLoaded = false;

    std::string musicParName{AudioMixer::kMusicVolume};
    std::string sfxParName{AudioMixer::kEffectsVolume};
    std::string dialogParName{AudioMixer::kVoiceVolume};

    void SetMusicMute(bool muted);
    void SetSFXMute(bool muted);
    void SetDialogMute(bool muted);

    void Setup() override;
};

// Gives the mixer all three of the player's switches. Does nothing while there is no `AudioSettings`.
void ApplySoundSwitches();
