#pragma once

#include <optional>

#include "engine/scene/component.h"

// Keeps the components' named calls and running sequences. Game code reaches it through `Component`.
namespace Scheduler {

// Whether a moment of game time has come, forgiving the rounding of summed frame times.
bool IsDue(double time);

void AddCall(Component& owner, std::string name, float delay, float period, std::function<void()> action);
// Without a name, all of the owner's calls.
void CancelCalls(const Component& owner, std::optional<std::string_view> name);
bool HasCall(const Component& owner, std::string_view name);
void RunDueCalls();

SequenceHandle StartSequence(Component& owner, Sequence sequence);
void StopSequences(const Component& owner);
void ResumeSequences(Wait::Moment moment);

// What is waiting: for a long session's figures.
int CountCalls();
int CountSequences();

void Clear();

}  // namespace Scheduler
