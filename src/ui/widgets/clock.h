#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class Label;

enum class ShowClockMode { NormalTextMode, AbbreviationTextMode, NumberMode };

// The time left until a moment, in whole seconds rounded up, so that its last part of a second still reads as one.
// Zero or less once the moment has come.
Duration TimeLeftUntil(DateTime end);

// Counts down to a moment in a label, once a second.
class Clock final : public Component {
public:
    ShowClockMode clockMode = ShowClockMode::NormalTextMode;
    DateTime endTime;
    Ref<Label> txtTimer;

    // Writes the time left now, for an owner that has just moved `endTime`.
    void Redraw();

private:
    void FrameStep() override;

    float t = 1.1f;  // already due, so that the first frame has a text
};
