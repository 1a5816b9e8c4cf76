#pragma once

#include <string_view>

enum class AudioGroup { Music, Effects, Voice };

// The volumes of the three groups that every audio source is routed to, as named parameters in decibels.
namespace AudioMixer {

inline constexpr std::string_view kMusicVolume = "MusicVolExposed";
inline constexpr std::string_view kEffectsVolume = "SFXVolExposed";
inline constexpr std::string_view kVoiceVolume = "DialogVolExposed";
inline constexpr float kSilent = -80;

// An unknown parameter is a logged error.
void SetFloat(std::string_view parameter, float decibels);
float GetFloat(std::string_view parameter);

// The factor that the group's volume puts on its samples.
float Gain(AudioGroup group);

}  // namespace AudioMixer
