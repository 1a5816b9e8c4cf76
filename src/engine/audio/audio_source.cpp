/*
 * Keeps the position of every enabled source on the unscaled frame time and lists what should be
 * heard. Sources join the clock's list in Enabled and leave it in Disabled. Before a frame step
 * the clock advances them; after the late step it collects their soundings and hands the device
 * the complete list, and a playback missing from that list fades out.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixdown.h"
#include "engine/audio/spectrum.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

// Moves every source on with the frame, and tells the device what should be heard.
class AudioClock final : public System {
public:
    std::vector<AudioSource*> sources;  // those that are running

    void BeforeFrameStep() override {
        for (AudioSource* source : sources) source->Advance(Time::UnscaledDelta());
    }

    void AfterLateFrameStep() override {
        if (!AudioDevice::IsOpen()) return;
        std::vector<Sounding> heard;
        for (const AudioSource* source : sources) {
            // A muted source still lists its soundings, with gain 0: the mixdown lets them fade
            // while the positions here run on.
            source->ListSoundings(heard, source->mute ? 0 : AudioMixer::Gain(source->group));
        }
        AudioDevice::Follow(heard);
    }
};

namespace {

AudioClock audioClock;

}  // namespace

AudioSource::Playback AudioSource::Begin(AudioClip clip, float volume) {
    // An id is given out once, so restarting the same clip makes a new voice in the mixdown while
    // the old one fades.
    static std::uint64_t lastId = 0;
    return {.clip = clip, .id = ++lastId, .volume = volume};
}

bool AudioSource::CanPlay() const {
    return IsEnabled() && object().IsActiveInScene();
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Only a paused playback of the unchanged clip goes on; otherwise even a running one starts
    // over under a new id.
    if (!paused_ || main_.clip != clip) main_ = Begin(clip, 1);
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    // A Pause before the launch also keeps Launch from starting the clip.
    startCancelled_ = true;
}

void AudioSource::Stop() {
    main_ = {};
    oneShots_.clear();
    analysed_.clear();
    paused_ = false;
    startCancelled_ = true;
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    if (shot && CanPlay()) oneShots_.push_back(Begin(shot, volumeScale));
}

bool AudioSource::IsPlaying() const {
    return (main_.clip && !paused_) || !oneShots_.empty();
}

void AudioSource::GetSpectrumData(std::span<float> bins) {
    std::vector<Sounding> soundings;
    ListSoundings(soundings, 1);
    // 512 bins need 1024 samples, about 46 ms at 22050 Hz.
    std::vector<float> signal(2 * bins.size());
    decltype(analysed_) held;
    for (const Sounding& sounding : soundings) {
        const auto& samples = *held.emplace_back(sounding.clip.Load());
        double position = sounding.seconds * AudioClip::kSampleRate;
        for (float& value : signal) {
            value += sounding.gain * SampleAt(samples, position, sounding.loop);
            position += sounding.pitch;
        }
    }
    // The old samples are let go after the new ones are loaded, so those in both lists stay in
    // memory throughout.
    analysed_ = std::move(held);
    MeasureSpectrum(signal, bins);
}

void AudioSource::Enabled() {
    audioClock.sources.push_back(this);
    startCancelled_ = false;
    // When first enabled, a source leaves the start to Launch.
    if (started_ && playOnStart) Play();
}

// The first start waits until now, so that the object's creator can still change the clip or stop it.
void AudioSource::Launch() {
    started_ = true;
    if (playOnStart && !startCancelled_ && !main_.clip) Play();
}

void AudioSource::Disabled() {
    std::erase(audioClock.sources, this);
    Stop();
}

void AudioSource::Paused(bool paused) {
    AudioDevice::SetPaused(paused);
}

void AudioSource::Advance(double seconds) {
    // A negative pitch counts as 0 and holds the position.
    const double step = seconds * std::max(0.f, pitch);
    for (Playback& shot : oneShots_) shot.seconds += step;
    std::erase_if(oneShots_, [](const Playback& shot) { return shot.seconds >= shot.clip.Length(); });

    if (!main_.clip || paused_) return;
    main_.seconds += step;
    if (loop) {
        // Keeps the overshoot: in a clip of 2 s, 1.99 + 0.03 becomes 0.02 rather than 0.
        main_.seconds = std::fmod(main_.seconds, main_.clip.Length());
    } else if (main_.seconds >= main_.clip.Length()) {
        main_ = {};
    }
}

void AudioSource::ListSoundings(std::vector<Sounding>& list, float gain) const {
    const auto add = [&](const Playback& playback, bool looped) {
        list.push_back({.id = playback.id,
                        .clip = playback.clip,
                        .seconds = playback.seconds,
                        .pitch = std::max(0.f, pitch),
                        .gain = gain * Clamp01(volume) * playback.volume,
                        .loop = looped});
    };
    if (main_.clip && !paused_) add(main_, loop);
    for (const Playback& shot : oneShots_) add(shot, false);
}
