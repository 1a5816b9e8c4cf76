/*
 * Holds a decibel level for each of the three groups in one table, which callers set and read by
 * parameter name while the mix asks for a factor by group. A restart copies the designed levels
 * back over any changes.
 */
#include "engine/audio/audio_mixer.h"

#include <array>
#include <cmath>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/restart.h"

namespace AudioMixer {
namespace {

struct Fader {
    AudioGroup group;
    std::string_view parameter;
    float decibels;
};

constexpr std::array<Fader, 3> kDesignedLevels{{
    {AudioGroup::Music, kMusicVolume, -8},
    {AudioGroup::Effects, kEffectsVolume, -3},
    {AudioGroup::Voice, kVoiceVolume, -4},
}};

auto faders = kDesignedLevels;
const ResetOnRestart reset([] { faders = kDesignedLevels; });

Fader* Find(std::string_view parameter) {
    Fader* fader = FindBy(faders, &Fader::parameter, parameter);
    if (!fader) Log::Error("The mixer has no parameter \"{}\"", parameter);
    return fader;
}

}  // namespace

void SetFloat(std::string_view parameter, float decibels) {
    if (Fader* fader = Find(parameter)) fader->decibels = decibels;
}

float GetFloat(std::string_view parameter) {
    const Fader* fader = Find(parameter);
    return fader ? fader->decibels : kSilent;
}

float Gain(AudioGroup group) {
    const float decibels = FindBy(faders, &Fader::group, group)->decibels;
    // -20 dB gives 0.1. At -80 dB the factor is exactly 0 instead of 0.0001, and Mixdown::Follow
    // passes over soundings without gain.
    return decibels <= kSilent ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace AudioMixer
