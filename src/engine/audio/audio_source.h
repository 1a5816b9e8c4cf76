#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

struct Sounding;

// Plays one clip at a time, and any number of one-shots over it. It keeps time on the engine's clock, so it behaves
// the same muted or without a device. It falls silent when it is switched off or its object goes.
//
//     auto& engine = root.Add<AudioSource>("engineLoop");   // given a clip, it plays on start
//     engine.loop = true;
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip startClip) : clip(startClip), playOnStart(true) {}

    AudioClip clip;  // taken up by the next `Play`
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;  // at its launch, and whenever it is switched on again
    float pitch = 1;
    float volume = 1;

    // Resumes a paused clip; otherwise starts from the beginning.
    void Play();
    void Pause();
    // Ends the one-shots too.
    void Stop();
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
    // The clip or any one-shot.
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const { return static_cast<float>(main_.seconds); }
    // The magnitudes of what it plays just now, from 0 Hz to half the sample rate, under a Blackman-Harris window.
    void GetSpectrumData(std::span<float> bins);

    void Enabled() override;
    void Launch() override;
    void Disabled() override;
    void Paused(bool paused) override;

private:
    friend class AudioClock;

    struct Playback {
        AudioClip clip;
        std::uint64_t id = 0;
        float volume = 1;
        double seconds = 0;
    };

    static Playback Begin(AudioClip clip, float volume);
    bool CanPlay() const;
    void Advance(double seconds);
    void ListSoundings(std::vector<Sounding>& list, float gain) const;

    Playback main_;
    std::vector<Playback> oneShots_;
    std::vector<std::shared_ptr<const AudioClip::Samples>> analysed_;  // held, so they are not read again every frame
    bool paused_ = false;
    bool started_ = false;
    bool startCancelled_ = false;
};
