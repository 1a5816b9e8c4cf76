#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "ui/tanks/tank_model.h"

class ParticleSystem;

// The moments of a tank's clips at which something puffs, sparks or bursts.
enum class TankCue { Start, Brake, ReverseStart, ReverseBrake, Idle, Flourish, Destruction };

// Hears a tank's animation events and plays the particles that this model has for each. Every tank raises dust; the
// steam engine, the walker, the jet and some skins have bursts of their own.
class TankCues final : public Component {
public:
    struct Effect {
        TankCue cue;
        Ref<ParticleSystem> particles;
    };

    std::vector<Effect> effects;

    void Play(TankCue cue);
    // The same as a clip's event.
    Callback<> On(TankCue cue) {
        return {this, [this, cue] { Play(cue); }};
    }
};

// Gives a model the effects of its tank and skin.
TankCues& AddTankCues(const TankModel& model, const TankLook& look);
