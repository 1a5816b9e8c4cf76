#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/date_time.h"

// The one clock of the process. Game time moves only when the world steps, so a test can run it at any speed.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr int kDefaultFrameRate = 60;

// Seconds of game time since the start.
float Now();
double PreciseNow();
// The length of this frame; inside a physics step, the length of the step.
float Delta();
// The same two, untouched by the time scale.
float UnscaledNow();
float UnscaledDelta();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The device's clock: the system's, unless another source is put in its place (an empty one brings it back).
DateTime Wall();
void SetWallSource(std::function<DateTime()> source);

// For the world's loop.
void BeginFrame(double seconds);
void SetInPhysicsStep(bool inside);
void Reset();

}  // namespace Time
