/*
 * Holds the process's clock, which moves only when BeginFrame adds a frame's seconds, scaled and
 * unscaled side by side. The wall clock is separate from both.
 */
#include "engine/core/time.h"

namespace Time {
namespace {

struct State {
    // Doubles, because near 131072 seconds a float moves in steps of 1/64 second, about a whole
    // frame.
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    int targetFrameRate = kDefaultFrameRate;
    bool inPhysicsStep = false;
};

State state;
std::function<DateTime()> wallSource;

}  // namespace

float Now() {
    return static_cast<float>(state.now);
}

double PreciseNow() {
    return state.now;
}

float Delta() {
    return state.inPhysicsStep ? kPhysicsStep : state.delta;
}

float UnscaledNow() {
    return static_cast<float>(state.unscaledNow);
}

float UnscaledDelta() {
    return state.unscaledDelta;
}

std::int64_t FrameCount() {
    return state.frames;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = scale;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // The fallback keeps the rate above 0, as the real-time loop divides by it.
    state.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

DateTime Wall() {
    return wallSource ? wallSource() : std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

void SetWallSource(std::function<DateTime()> source) {
    wallSource = std::move(source);
}

void BeginFrame(double seconds) {
    state.unscaledDelta = static_cast<float>(seconds);
    state.delta = state.unscaledDelta * state.scale;
    state.unscaledNow += seconds;
    // The scale set at this moment holds for the whole frame; a later SetScale counts from the
    // next one.
    state.now += seconds * state.scale;
    ++state.frames;
}

void SetInPhysicsStep(bool inside) {
    state.inPhysicsStep = inside;
}

void Reset() {
    // Scale and target frame rate return to their defaults too, while `wallSource` stays.
    state = {};
}

}  // namespace Time
