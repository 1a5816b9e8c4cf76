#pragma once

#include <string>
#include <vector>

#include "ui/sound/sfx_manager.h"

// Plays one clip at a pitch of its own, then destroys its object.
class InstanceSFX final : public Component {
public:
    AudioClip clip;
    Ref<AudioSource> audioSource;
    bool playing = false;
    float volume = 0;
    float pitch = 1;

    void Play();

    void Setup() override;
    void FrameStep() override;
};

// A second long-lived player, for buttons: it plays its clips by number, and only the mixer can silence it.
class UISFXManager final : public Component {
public:
    static inline Ref<UISFXManager> instance;

    Ref<AudioSource> audio;
    std::vector<AudioClip> clips;

    void Play(int sfxId);

    void Launch() override;
};

// Keeps its object's music in step with the player's music switch. A paused piece resumes where it stopped.
class MenuMusicController final : public Component {
public:
    Ref<AudioSource> audioSource;
    bool play = false;

    void Launch() override;
    void FrameStep() override;
};

// Holds back its object's play-on-start sound for a while.
class DelaySfxPlayer final : public Component {
public:
    float Delay = 1;
    Ref<AudioSource> source;

    void Play();

    void Launch() override;
};

// Sounds for the events of an animation clip to play.
class AnimationSFXEvent final : public Component {
public:
    std::vector<std::string> sfxName;
    SFXType sfxChannel = SFXType::UI;
    bool playInstance = false;

    void PlaySfx0() { _PlaySFX(0); }
    void PlaySfx1() { _PlaySFX(1); }
    void PlaySfx2() { _PlaySFX(2); }
    void PlaySfx3() { _PlaySFX(3); }
    void PlaySfx4() { _PlaySFX(4); }
    void PlaySfx5() { _PlaySFX(5); }
    void PlaySfx6() { _PlaySFX(6); }
    void PlaySfx7() { _PlaySFX(7); }
    void PlaySfx8() { _PlaySFX(8); }
    void PlaySfx9() { _PlaySFX(9); }
    void _PlaySFX(int index);
};

// Beeps a few times, evenly spread, while a number counts up from `min` to `max`.
class BeepOnChange {
public:
    BeepOnChange(float min, float max, int stepCount, std::string sfxName);

    float step = 0;
    float nextStepValue = 0;

    void ChangeValue(float newValue);

private:
    std::string _sfxName;
    float _lastValue = 0;
};
