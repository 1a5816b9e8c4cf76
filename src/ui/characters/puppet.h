#pragma once

#include "engine/scene/component.h"

// Brings a drawn character's face to life: it blinks now and then, and its mouth flaps while `lips` is active.
class Puppet final : public Component {
public:
    Ref<Object> eyelids;
    Ref<Object> lips;      // the moving mouth
    Ref<Object> lipsStop;  // the closed one
    Ref<Object> wideMouth;
    // Mouths whatever the voice manager plays. Clear it where a speaker's controller switches the lips itself.
    bool followsVoice = true;

    void Enabled() override;
    void FrameStep() override;

private:
    Sequence Blink();
    Sequence Flap();
};
