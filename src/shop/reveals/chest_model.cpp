/*
 * Plays the chest's clips by state name, and drives a glow's alpha along a sine wave.
 */
#include "shop/reveals/chest_model.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"

void ChestController::Open() {
    animator->Play("OpenChest");
}

void ChestController::Jump() {
    animator->Play("JumpChest");
}

void ChestLight::FrameStep() {
    t += Time::Delta() * speed;
    if (t > kPi) t = 0;
    if (t < 0) t = kPi;
    // The absolute value keeps the alpha from turning negative when `add` carries the phase past
    // pi.
    glow->color = Color{}.WithAlpha(alpha * std::abs(std::sin(add + t)));
}
