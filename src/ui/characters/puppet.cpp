/*
 * Animates a face with two endless sequences, one for the eyelids and one for the wide mouth.
 * `FrameStep` switches the lips by the voice, and `Flap` reads their state.
 */
#include "ui/characters/puppet.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "ui/sound/voice_manager.h"

namespace {

constexpr float kShortestStare = 1.5f;
constexpr float kLongestStare = 4.5f;
constexpr float kBlinkSeconds = 0.12f;
constexpr float kFlapSeconds = 0.09f;

}  // namespace

void Puppet::Enabled() {
    // Each activation starts both sequences afresh; leftovers would toggle the same objects twice
    // as often.
    StopAllSequences();
    Start(Blink());
    Start(Flap());
}

// The voice manager's callbacks take one subscriber each, and those belong to the screen; so the signal is read.
void Puppet::FrameStep() {
    if (!followsVoice) return;
    const auto& voice = AudioDialogManager::instance;
    const bool open = voice && voice->playing && voice->lastLipsyncValue;
    lips->SetActive(open);
    lipsStop->SetActive(!open);
}

Sequence Puppet::Blink() {
    while (true) {
        eyelids->SetActive(false);
        co_await Seconds(Random::Range(kShortestStare, kLongestStare));
        eyelids->SetActive(true);
        co_await Seconds(kBlinkSeconds);
    }
}

Sequence Puppet::Flap() {
    while (true) {
        // While the lips are active this alternates every 0.09 seconds, and once they are inactive
        // it goes to false.
        wideMouth->SetActive(lips->IsActive() && !wideMouth->IsActive());
        co_await Seconds(kFlapSeconds);
    }
}
