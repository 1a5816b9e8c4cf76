#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_stream.h"

// One clip that should be heard just now.
struct Sounding {
    std::uint64_t id = 0;  // the same for as long as it is the same playback
    AudioClip clip;
    double seconds = 0;
    float pitch = 1;
    float gain = 1;
    bool loop = false;
};

// The value between two samples, in [-1, 1]; silence past the end unless looped.
float SampleAt(const AudioClip::Samples& samples, double position, bool loop);

// Adds the sounding clips into one signal. Changes of volume glide, so that a stop does not click, and a limiter turns
// a volley of blasts down as a whole instead of clipping it. The game's thread calls `Follow`, the device's `Render`.
class Mixdown {
public:
    explicit Mixdown(int sampleRate) : sampleRate_(static_cast<float>(sampleRate)) {}

    // Starts what is new in the list, fades out what has left it and adjusts the rest.
    void Follow(const std::vector<Sounding>& soundings);
    void Render(std::span<float> out);

private:
    struct Voice {
        Sounding wanted;
        std::shared_ptr<const AudioClip::Samples> samples;  // or, for music,
        std::shared_ptr<AudioStream> stream;
        double position = 0;
        float gain = 0;
    };

    std::vector<Voice> StreamsPlaying();

    void Add(Voice& voice, std::span<float> out) const;
    void Limit(std::span<float> out);

    const float sampleRate_;
    std::mutex mutex_;
    std::vector<Voice> voices_;
    float loudest_ = 0;
};
