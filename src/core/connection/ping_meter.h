#pragma once

#include "engine/scene/component.h"

class Label;
class SignalRConnectionController;

// A developer's button that times one ping. While it lives it takes the answers away from the connection overlay.
class CheckConnectionSpeed final : public Component {
public:
    Ref<Label> textBox;

private:
    void Launch() override;
    void FrameStep() override;
    void Measure();

    Ref<SignalRConnectionController> signalRConnection;
    float timerStart = 0;
    bool isCalculating = false;
};
