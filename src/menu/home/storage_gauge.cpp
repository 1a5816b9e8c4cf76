/*
 * Moves the shown fill towards the clamped value by a spring in physics steps, then hands it to
 * the image.
 */
#include "menu/home/storage_gauge.h"

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"

namespace {

constexpr float kSmoothSeconds = 1;
constexpr float kRestingSpeed = 0.5f;

}  // namespace

void WaveController::PhysicsStep() {
    value = std::max(0, std::min(value, max));
    const auto goal = static_cast<float>(value);
    if (displayedValue != goal) {
        // A critically damped spring.
        constexpr float kStiffness = 2 / kSmoothSeconds;
        const float decay = std::exp(-kStiffness * Time::Delta());
        const float gap = displayedValue - goal;
        const float push = (vel + kStiffness * gap) * Time::Delta();
        vel = (vel - kStiffness * push) * decay;
        displayedValue = goal + (gap + push) * decay;
        // From rest, with a step of 0.02 s, a gap of 100 gives a speed near 7.7 and glides on,
        // while a gap of 5 gives 0.38 and jumps to its goal.
        if (std::abs(vel) < kRestingSpeed) {
            displayedValue = goal;
            vel = 0;
        }
    }
    object().Require<Image>().fillAmount = InverseLerp(0, static_cast<float>(max), displayedValue);
}
