#pragma once

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"

// A wall at the edge of the field, which shimmers and rings when something hits it.
class WallCollisionChecker final : public Component {
public:
    Ref<Animator> anim;
    Ref<AudioSource> audio;

    void Contact(const Collision&) override {
        anim->Play("WallColl");
        if (SharedInfo::settings.PlaySFX) audio->Play();
    }
};
