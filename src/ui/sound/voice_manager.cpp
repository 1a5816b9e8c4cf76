/*
 * Plays voice lines through one audio source and polls that source each frame to learn what became
 * of them. `Play` only queues a clip; `FrameStep` notices when the source really starts or ends
 * and raises `OnChange`. While a line sounds, it also measures the spectrum and raises
 * `OnLipsyncChanged` when the verdict flips. The free functions pass names on to the sole
 * instance.
 */
#include "ui/sound/voice_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/scene/sole_instance.h"

namespace {

constexpr float kStartDelay = 0.8f;
// One entry for each of `_freqBands`. The widths add up to 256, and must stay within the 512 of
// `_samples`, which are indexed unchecked.
constexpr std::array kBinsInBand{2, 4, 8, 16, 32, 64, 128, 2};
constexpr float kBandGain = 10;

}  // namespace

void AudioDialogManager::Setup() {
    BecomeSoleInstance(*this);
}

int AudioDialogManager::IndexOf(std::string_view dialogName) const {
    const AudioClip clip(dialogName);
    const auto found = std::ranges::find(dialogs, clip);
    // The clip is tested too, so that a name without one cannot match an empty entry of the list.
    return clip && found != dialogs.end() ? static_cast<int>(found - dialogs.begin()) : -1;
}

bool AudioDialogManager::HasLine(int dialogId) const {
    const AudioClip* clip = ElementAt(dialogs, dialogId);
    return clip && *clip;
}

bool AudioDialogManager::Play(std::string_view dialogName) {
    const int index = IndexOf(dialogName);
    if (index >= 0) Play(index);
    return index >= 0;
}

void AudioDialogManager::Play(int dialogId) {
    if (!HasLine(dialogId)) {
        if (playing) Stop();
        return;
    }
    Stop();
    audio->clip = dialogs[dialogId];
    // With the flag cleared here, a line that replaces another brings no `OnChange(false)` in
    // between.
    playing = false;
    Invoke("play", kStartDelay, &AudioDialogManager::play);
}

void AudioDialogManager::playIndtance(std::string_view dialogName) {
    if (const AudioClip* clip = ElementAt(dialogs, IndexOf(dialogName))) audio->PlayOneShot(*clip);
}

void AudioDialogManager::play() {
    audio->Play();
}

void AudioDialogManager::Stop() {
    audio->Stop();
}

void AudioDialogManager::FrameStep() {
    if (audio->IsPlaying() != playing) {
        playing = !playing;
        OnChange(playing);
    }
    if (!playing) return;

    GetSpectrumData();
    const bool open = MakeFrequencyMands();
    if (open != lastLipsyncValue) OnLipsyncChanged(open);
    lastLipsyncValue = open;
}

void AudioDialogManager::GetSpectrumData() {
    audio->GetSpectrumData(_samples);
}

bool AudioDialogManager::MakeFrequencyMands() {
    int taken = 0;
    for (int band = 0; band < Count(kBinsInBand); ++band) {
        float sum = 0;
        for (const int end = taken + kBinsInBand[band]; taken < end; ++taken) {
            sum += _samples[taken] * static_cast<float>(taken + 1);
        }
        // Truncation makes this a threshold: at 0.75, a weighted mean of 0.02 gives 0.95 and so 0,
        // while 0.03 gives 1.05 and so 1, an open mouth.
        _freqBands[band] = std::trunc(sum / static_cast<float>(taken) * kBandGain + audioTreshold);
    }
    return std::ranges::any_of(_freqBands, [](float level) { return level > 0; });
}

bool PlayVoice(std::string_view name) {
    return AudioClip(name) && AudioDialogManager::instance && AudioDialogManager::instance->Play(name);
}

void OverlapVoice(std::string_view name) {
    if (AudioClip(name) && AudioDialogManager::instance) AudioDialogManager::instance->playIndtance(name);
}

void StopVoice() {
    if (AudioDialogManager::instance) AudioDialogManager::instance->Stop();
}
