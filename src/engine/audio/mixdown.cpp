/*
 * Keeps one voice for each playback id and mixes them into one signal. Follow, on the game's
 * thread, loads samples and reads files before it takes the lock, then merges the new list into
 * the voices. Render, on the device's thread, holds the same lock while it moves each voice's
 * position and gain on, sample by sample. A voice that has left the list stays until its gain has
 * glided to 0 and a later Follow removes it.
 */
#include "engine/audio/mixdown.h"

#include <cmath>

#include "engine/core/lists.h"

namespace {

constexpr float kGlideSeconds = 0.015f;  // from full volume to silence
constexpr float kCeiling = 0.95f;
constexpr float kRecoverySeconds = 0.25f;
// Music is read this far ahead of where it is heard, which is far more than the longest frame.
constexpr std::size_t kStreamedSamples = 3 * AudioClip::kSampleRate;

// The value between two samples, in [-1, 1].
template <class SampleGiver>
float Between(const SampleGiver& at, double position) {
    // Position 10.25 takes 0.75 of sample 10 and 0.25 of sample 11.
    const auto index = static_cast<std::size_t>(position);
    const auto share = static_cast<float>(position - static_cast<double>(index));
    return (at(index) * (1 - share) + at(index + 1) * share) / 32768;
}

}  // namespace

float SampleAt(const AudioClip::Samples& samples, double position, bool loop) {
    return Between(
        [&](std::size_t index) -> float {
            if (index < samples.size()) return samples[index];
            return loop && !samples.empty() ? samples[index % samples.size()] : 0;
        },
        position);
}

std::vector<Mixdown::Voice> Mixdown::StreamsPlaying() {
    // The copies share ownership of the streams, so they can be read after the lock is released.
    const std::lock_guard lock(mutex_);
    std::vector<Voice> streams;
    std::ranges::copy_if(voices_, std::back_inserter(streams),
                         [](const Voice& voice) { return voice.stream != nullptr; });
    return streams;
}

void Mixdown::Follow(const std::vector<Sounding>& soundings) {
    // Files are read while the lock is not held: the device must never wait for the disk.
    const std::vector<Voice> streams = StreamsPlaying();
    for (const Voice& voice : streams) voice.stream->ReadAhead(voice.position, kStreamedSamples);
    std::vector<Voice> heard;
    for (const Sounding& sounding : soundings) {
        if (sounding.gain <= 0) continue;
        // A clip begun in this frame keeps its attack; one taken up in its middle fades in.
        const float gain = sounding.seconds < kGlideSeconds * 4 ? sounding.gain : 0;
        // The limit is 0.06 s: a clip at 0.04 s starts from sample 0 at full gain, while one at 10
        // s starts from sample 220500 at gain 0.
        Voice& voice = heard.emplace_back(Voice{
            .wanted = sounding, .position = gain > 0 ? 0 : sounding.seconds * AudioClip::kSampleRate, .gain = gain});
        if (!sounding.clip.Streams()) {
            voice.samples = sounding.clip.Load();
        } else if (!FindIf(streams, [&](const Voice& playing) { return playing.wanted.id == sounding.id; })) {
            voice.stream = sounding.clip.Stream(sounding.loop);
            voice.stream->ReadAhead(voice.position, kStreamedSamples);
        }
    }

    const std::lock_guard lock(mutex_);
    // Voices still in the list get their gain back just below. The lock hides the zeros in between
    // from Render.
    for (Voice& voice : voices_) voice.wanted.gain = 0;
    for (const Voice& next : heard) {
        if (Voice* known = FindIf(voices_, [&](const Voice& voice) { return voice.wanted.id == next.wanted.id; })) {
            // The voice keeps its own position and gain, so a frame's coarser time does not make
            // the sound jump.
            known->wanted = next.wanted;
        } else {
            voices_.push_back(next);
        }
    }
    for (const Voice& voice : voices_) {
        if (voice.stream) voice.stream->Take(voice.position);
    }
    // Both must be 0: a voice fading in has no gain yet, and one fading out is no longer wanted
    // but still heard.
    std::erase_if(voices_, [](const Voice& voice) { return voice.gain <= 0 && voice.wanted.gain <= 0; });
}

void Mixdown::Render(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) Add(voice, out);
    Limit(out);
}

void Mixdown::Add(Voice& voice, std::span<float> out) const {
    // At pitch 1 and a device rate of 44100 this is half a sample.
    const double step = voice.wanted.pitch * AudioClip::kSampleRate / sampleRate_;
    // At 44100 Hz the full range takes about 662 samples.
    const float glide = 1 / (kGlideSeconds * sampleRate_);
    for (float& value : out) {
        voice.gain = std::clamp(voice.wanted.gain, voice.gain - glide, voice.gain + glide);
        value += voice.gain * (voice.stream
                                   ? Between([&](std::size_t index) { return voice.stream->At(index); }, voice.position)
                                   : SampleAt(*voice.samples, voice.position, voice.wanted.loop));
        voice.position += step;
    }
}

void Mixdown::Limit(std::span<float> out) {
    const float recovery = std::exp(-1 / (kRecoverySeconds * sampleRate_));
    for (float& value : out) {
        // The remembered peak rises at once and sinks slowly, to about 37% in 0.25 s, but not
        // below the ceiling. A peak of 1.9 halves the signal; one under 0.95 leaves it unchanged.
        loudest_ = std::max({std::abs(value), loudest_ * recovery, kCeiling});
        value *= kCeiling / loudest_;
    }
}
