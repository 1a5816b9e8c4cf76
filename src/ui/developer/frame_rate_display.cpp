/*
 * Rewrites the label every frame from the unscaled frame time: 0.02 s reads as 20.0 ms (50 fps).
 */
#include "ui/developer/frame_rate_display.h"

#include <fmt/core.h>

#include "battle/shot/projectile.h"
#include "engine/core/time.h"
#include "engine/text/label.h"

void FPSDisplay::FrameStep() {
    const float seconds = Time::UnscaledDelta();
    label->text =
        fmt::format("{:.1f} ms ({:.0f} fps)    BulletCount = {}", seconds * 1000, 1 / seconds, Shellik::BulletCount);
}
