/*
 * Switches the mixer's groups between their designed volumes and silence. The volumes are read
 * from the mixer once and kept in statics, so they outlast any single component.
 * `ApplySoundSwitches` then carries the player's settings to the sole instance.
 */
#include "ui/sound/audio_settings.h"

#include "core/state/shared_info.h"
#include "engine/core/restart.h"
#include "engine/scene/sole_instance.h"

namespace {

const ResetOnRestart reset([] { AudioSettings::defaultLoaded = false; });

}  // namespace

void AudioSettings::Setup() {
    // A second reading after a mute would take silence for the designed level, so the flag bars it
    // until a restart clears it.
    if (!BecomeSoleInstance(*this) || defaultLoaded) return;
    musicDefaultVol = AudioMixer::GetFloat(musicParName);
    sfxDefaultVol = AudioMixer::GetFloat(sfxParName);
    dialogDefaultVol = AudioMixer::GetFloat(dialogParName);
    defaultLoaded = true;
}

void AudioSettings::SetMusicMute(bool muted) {
    AudioMixer::SetFloat(musicParName, muted ? AudioMixer::kSilent : musicDefaultVol);
}

void AudioSettings::SetSFXMute(bool muted) {
    AudioMixer::SetFloat(sfxParName, muted ? AudioMixer::kSilent : sfxDefaultVol);
}

void AudioSettings::SetDialogMute(bool muted) {
    AudioMixer::SetFloat(dialogParName, muted ? AudioMixer::kSilent : dialogDefaultVol);
}

void ApplySoundSwitches() {
    AudioSettings* audio = AudioSettings::instance.get();
    if (!audio) return;
    audio->SetMusicMute(!SharedInfo::settings.PlayMusic);
    audio->SetSFXMute(!SharedInfo::settings.PlaySFX);
    audio->SetDialogMute(!SharedInfo::settings.PlayDialogs);
}
