/*
 * Times one ping from a click to its answer and shows the running count in a label.
 */
#include "core/connection/ping_meter.h"

#include "core/protocol/client.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "ui/text/text.h"

void CheckConnectionSpeed::Launch() {
    signalRConnection = Ref(World::Find("SignalRConnection"))->Require<SignalRConnectionController>();
    signalRConnection->getPong.Bind(this, [this] { isCalculating = false; });
    object().Require<Button>().onClick.Add(this, &CheckConnectionSpeed::Measure);
}

void CheckConnectionSpeed::Measure() {
    timerStart = Time::Now();
    // A click during a measurement starts the count again from 0.
    isCalculating = true;
    signalRConnection->SendPing(0);
}

void CheckConnectionSpeed::FrameStep() {
    // The text isn't touched after the answer, so it keeps the time of the last frame that was
    // still waiting.
    if (isCalculating) textBox->text = DecimalText(Time::Now() - timerStart);
}
