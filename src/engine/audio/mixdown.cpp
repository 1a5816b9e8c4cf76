#include "engine/audio/mixdown.h"

#include <cmath>

#include "engine/core/lists.h"

namespace {

constexpr float kGlideSeconds = 0.015f;  // from full volume to silence
constexpr float kCeiling = 0.95f;
constexpr float kRecoverySeconds = 0.25f;

}  // namespace

float SampleAt(const AudioClip::Samples& samples, double position, bool loop) {
    const auto at = [&](std::size_t index) -> float {
        if (index < samples.size()) return samples[index];
        return loop && !samples.empty() ? samples[index % samples.size()] : 0;
    };
    const auto index = static_cast<std::size_t>(position);
    const auto share = static_cast<float>(position - static_cast<double>(index));
    return (at(index) * (1 - share) + at(index + 1) * share) / 32768;
}

void Mixdown::Follow(const std::vector<Sounding>& soundings) {
    // Files are read before the lock is taken: the device must never wait for the disk.
    std::vector<Voice> heard;
    for (const Sounding& sounding : soundings) {
        if (sounding.gain <= 0) continue;
        // A clip begun in this frame keeps its attack; one taken up in its middle fades in.
        const float gain = sounding.seconds < kGlideSeconds * 4 ? sounding.gain : 0;
        heard.push_back(
            {sounding, sounding.clip.Load(), gain > 0 ? 0 : sounding.seconds * AudioClip::kSampleRate, gain});
    }

    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) voice.wanted.gain = 0;
    for (const Voice& next : heard) {
        if (Voice* known = FindIf(voices_, [&](const Voice& voice) { return voice.wanted.id == next.wanted.id; })) {
            known->wanted = next.wanted;
        } else {
            voices_.push_back(next);
        }
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.gain <= 0 && voice.wanted.gain <= 0; });
}

void Mixdown::Render(std::span<float> out) {
    std::ranges::fill(out, 0.f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) Add(voice, out);
    Limit(out);
}

void Mixdown::Add(Voice& voice, std::span<float> out) const {
    const double step = voice.wanted.pitch * AudioClip::kSampleRate / sampleRate_;
    const float glide = 1 / (kGlideSeconds * sampleRate_);
    for (float& value : out) {
        voice.gain = std::clamp(voice.wanted.gain, voice.gain - glide, voice.gain + glide);
        value += voice.gain * SampleAt(*voice.samples, voice.position, voice.wanted.loop);
        voice.position += step;
    }
}

void Mixdown::Limit(std::span<float> out) {
    const float recovery = std::exp(-1 / (kRecoverySeconds * sampleRate_));
    for (float& value : out) {
        loudest_ = std::max({std::abs(value), loudest_ * recovery, kCeiling});
        value *= kCeiling / loudest_;
    }
}
