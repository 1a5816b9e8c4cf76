/*
 * Runs named calls after a delay and resumes sequences when their wait is over, both on behalf of
 * an owning component. Cancelling and stopping only mark an entry; the marked ones are erased at
 * the end of `RunDueCalls` and `ResumeSequences`. That lets actions and sequences add, cancel or
 * stop others while these loops are under way.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace Scheduler {
namespace {

struct Call {
    Ref<Component> owner;  // empty once the call is spent or cancelled
    std::string name;
    double due;
    float period;
    std::function<void()> action;
};

struct Run {
    Ref<Component> owner;
    Sequence sequence;
    bool running = true;
    Wait::Moment moment = Wait::Moment::Frame;
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
};

// Held by pointer, so that the addresses gathered in `RunDueCalls` stay valid when an action adds
// a call and the vector grows.
std::vector<std::unique_ptr<Call>> calls;
std::vector<std::shared_ptr<Run>> runs;

void Resume(Run& run) {
    const Wait* wait = nullptr;
    Log::Guard(run.owner->object().name, [&] { wait = run.sequence.Advance(); });
    if (!wait) {
        run.running = false;
        return;
    }
    run.moment = wait->moment;
    run.due = Time::PreciseNow() + wait->seconds;
    run.waitingSinceFrame = Time::FrameCount();
}

bool IsReady(const Run& run, Wait::Moment moment) {
    if (!run.running || run.moment != moment || !run.owner) return false;
    // A frame wait needs a later frame as well as its time, so a wait of 0 seconds cannot resume
    // in the frame it began. The other moments ignore the time.
    return moment != Wait::Moment::Frame || (Time::FrameCount() > run.waitingSinceFrame && IsDue(run.due));
}

}  // namespace

bool IsDue(double time) {
    constexpr double kSlack = 1e-5;
    return time <= Time::PreciseNow() + kSlack;
}

void AddCall(Component& owner, std::string name, float delay, float period, std::function<void()> action) {
    const double due = Time::PreciseNow() + delay;
    calls.push_back(std::make_unique<Call>(Call{owner, std::move(name), due, period, std::move(action)}));
}

void CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& call : calls) {
        if (call->owner == &owner && (!name || call->name == *name)) call->owner = nullptr;
    }
}

bool HasCall(const Component& owner, std::string_view name) {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->owner == &owner && call->name == name; });
}

void RunDueCalls() {
    std::vector<Call*> due;
    for (const auto& call : calls) {
        if (IsDue(call->due)) due.push_back(call.get());
    }
    // Calls due at the same time keep the order in which they were added.
    std::ranges::stable_sort(due, {}, &Call::due);
    for (Call* call : due) {
        // An earlier action in this loop may have cancelled it.
        if (!call->owner) continue;
        if (call->period > 0) {
            // Missed repeats are dropped: due at 1.0 with a period of 0.1, a call run at 1.35 is
            // next due at 1.35, not 1.1.
            call->due = std::max(call->due + call->period, Time::PreciseNow());
        } else {
            // Spent before its action runs, so the action can add a call of the same name without
            // losing it.
            call->owner = nullptr;
        }
        Log::Guard(call->name, call->action);
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

SequenceHandle StartSequence(Component& owner, Sequence sequence) {
    const auto run = std::make_shared<Run>(Run{owner, std::move(sequence)});
    runs.push_back(run);
    // Runs up to the first wait at once, before the caller has the handle.
    Resume(*run);
    // Points at the flag but shares ownership of the whole run. The handle keeps only a weak
    // reference, so it does not hold a finished run in memory.
    return SequenceHandle(std::shared_ptr<bool>(run, &run->running));
}

void StopSequences(const Component& owner) {
    for (const auto& run : runs) {
        if (run->owner == &owner) run->running = false;
    }
}

void ResumeSequences(Wait::Moment moment) {
    // Sequences started during the loop lie beyond `count` and are left for a later pass. Indices
    // stay good when the vector grows.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (IsReady(*runs[i], moment)) Resume(*runs[i]);
    }
    std::erase_if(runs, [](const auto& run) { return !run->running || !run->owner; });
}

int CountCalls() {
    return static_cast<int>(calls.size());
}

int CountSequences() {
    return static_cast<int>(runs.size());
}

void Clear() {
    calls.clear();
    runs.clear();
}

}  // namespace Scheduler
