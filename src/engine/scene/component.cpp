/*
 * Passes a component's requests on to Lifecycle and Scheduler, naming the component as owner so
 * that its calls and sequences can be found again.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

void Component::SetEnabled(bool enabled) {
    // Set before Sync, which reads it to decide between Enabled and Disabled.
    enabled_ = enabled;
    Lifecycle::Sync(*this);
}

void Component::Schedule(std::string name, float delay, float period, std::function<void()> action) {
    Scheduler::AddCall(*this, std::move(name), delay, period, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::CancelCalls(*this, name);
}

void Component::CancelAllInvokes() {
    // No name means every call of this component.
    Scheduler::CancelCalls(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::HasCall(*this, name);
}

SequenceHandle Component::Start(Sequence sequence) {
    if (!object_->IsActiveInScene()) return {};
    hasSequences_ = true;
    return Scheduler::StartSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    // The flag spares the scheduler a search, since Sync comes here whenever the object is
    // inactive.
    if (std::exchange(hasSequences_, false)) Scheduler::StopSequences(*this);
}

void Component::DestroyAfter(float seconds) {
    object_->Destroy(seconds);
}

void Component::Remove(float seconds) {
    Lifecycle::ScheduleRemoval(*this, seconds);
}
