/*
 * Drives audio sources for one-off sounds, interface clicks, menu music, delayed sounds and
 * animation events, and beeps as a value climbs. Two components poll each frame: one removes its
 * object when the clip ends, the other follows the music switch.
 */
#include "ui/sound/sound_players.h"

#include "core/state/shared_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/sole_instance.h"

void InstanceSFX::Setup() {
    audioSource = object().Get<AudioSource>();
}

void InstanceSFX::Play() {
    audioSource->clip = clip;
    audioSource->pitch = pitch;
    playing = true;
    audioSource->Play();
}

void InstanceSFX::FrameStep() {
    // The flag keeps the object alive until it has been played at all.
    if (playing && !audioSource->IsPlaying()) object().Destroy();
}

void UISFXManager::Launch() {
    BecomeSoleInstance(*this);
}

void UISFXManager::Play(int sfxId) {
    if (const AudioClip* clip = ElementAt(clips, sfxId)) audio->PlayOneShot(*clip);
}

void MenuMusicController::Launch() {
    audioSource = object().Get<AudioSource>();
    play = SharedInfo::settings.PlayMusic;
    if (play) audioSource->Play();
}

void MenuMusicController::FrameStep() {
    // Acts only when the switch has changed, so the source isn't restarted every frame.
    if (play == SharedInfo::settings.PlayMusic) return;
    play = !play;
    if (play) {
        audioSource->Play();
    } else {
        audioSource->Pause();
    }
}

void DelaySfxPlayer::Launch() {
    source = object().Get<AudioSource>();
    // Held disabled until the delay is over; a negative delay counts as 0.
    source->SetEnabled(false);
    Delay = std::max(0.f, Delay);
    Invoke("Play", Delay, &DelaySfxPlayer::Play);
}

void DelaySfxPlayer::Play() {
    source->SetEnabled(true);
}

void AnimationSFXEvent::_PlaySFX(int index) {
    const std::string* entry = ElementAt(sfxName, index);
    // A missing index and a blank entry both end as an empty name, which is skipped.
    const std::string name = entry ? Trim(*entry) : "";
    if (!SFXManager::instance || name.empty()) return;
    if (playInstance) {
        SFXManager::instance->PlayInstance(name, sfxChannel);
    } else {
        SFXManager::instance->Play(name, sfxChannel);
    }
}

BeepOnChange::BeepOnChange(float min, float max, int stepCount, std::string sfxName) : _sfxName(std::move(sfxName)) {
    const float range = max - min;
    // Caps the steps at the whole units in the range: 0 to 5 with 10 steps gives 5 steps of 1. A
    // range under one unit falls back to `stepCount`.
    const int steps = std::min(stepCount, ToInt(range));
    step = range / static_cast<float>(steps < 1 ? stepCount : steps);
    nextStepValue = min + step;
}

void BeepOnChange::ChangeValue(float newValue) {
    _lastValue = newValue;
    // Beeps at most once per call and never for a falling value. With a step of 10, a jump to 35
    // beeps once and moves the threshold from 10 to 20.
    if (_lastValue > nextStepValue) {
        PlayUiSound(_sfxName);
        nextStepValue += step;
    }
}
