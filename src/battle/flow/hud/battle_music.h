#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

// Replaces the battle's music with the fanfare of its result. It lives on the object "Music".
class BattleMusicController final : public Component {
public:
    AudioClip Victory;
    AudioClip Defeat;

    void PlayVictory() { Play(Victory); }
    void PlayDefeat() { Play(Defeat); }

private:
    void Play(const AudioClip& clip) {
        auto& source = object().Require<AudioSource>();
        source.clip = clip;
        source.loop = false;
        source.Play();
    }
};
