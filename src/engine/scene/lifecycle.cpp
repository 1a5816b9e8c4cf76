/*
 * Drives components through their hooks, with the waiting lists kept in one shared state. Sync is
 * the hub: building, switching and ending all pass through it, and it queues a component that runs
 * for the first time. LaunchNewcomers moves those into the step lists, which the step methods
 * walk. Scheduled destruction waits for DestroyWhatIsDue. The lists hold Refs, which turn null
 * when their target expires, so nothing has to be taken out of them at that moment.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace {

template <class T>
struct Doomed {
    Ref<T> target;
    // A point on the clock of Time::PreciseNow, not a delay.
    double time;
};

struct State {
    int buildDepth = 0;
    std::int64_t physicsSteps = 0;
    // Components synced during a build, waiting for the outermost one to finish.
    std::vector<Ref<Component>> heldBack;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Component>> physicsSteppers;
    std::vector<Ref<Component>> frameSteppers;
    std::vector<Ref<Component>> lateSteppers;
    std::vector<Doomed<Object>> doomedObjects;
    std::vector<Doomed<Component>> doomedComponents;
};

State state;

// An exception from one hook is logged here, so the other components still get theirs.
void Run(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", component.object().name, error.what());
    }
}

// Destroying one thing may doom others, which then go in the same sweep.
template <class T, class Destroy>
void Sweep(std::vector<Doomed<T>>& doomed, Destroy destroy) {
    // An index and a fresh size each turn, because `destroy` may append to this list and move its
    // storage.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].target && Scheduler::IsDue(doomed[i].time)) destroy(*doomed[i].target);
    }
    // Also drops entries whose target went some other way, such as a second schedule for the same
    // object.
    std::erase_if(doomed, [](const auto& entry) { return !entry.target; });
}

}  // namespace

void Lifecycle::Build(Object& root, const Template& layout) {
    std::exception_ptr failure;
    ++state.buildDepth;
    try {
        layout(root);
    } catch (...) {
        failure = std::current_exception();
        root.Hidden();  // half a layout is never set up
    }
    // A layout may build further objects; only the outermost build releases the hooks.
    if (--state.buildDepth == 0) {
        // The list is taken out first, as a Setup may start a build of its own, which fills and
        // empties `heldBack` again.
        for (const auto& component : std::exchange(state.heldBack, {})) {
            if (component) Sync(*component);
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void Lifecycle::Sync(Component& component) {
    if (state.buildDepth > 0) {
        state.heldBack.emplace_back(component);
        return;
    }
    const Object& object = component.object();
    // The exchange comes last, so the mark is set only when Setup is about to run. It is set
    // before the call, so a SetEnabled inside Setup does not run Setup twice.
    if (object.activeInScene_ && !component.ending_ && !std::exchange(component.setUp_, true)) {
        Run(component, &Component::Setup);
    }
    if (!object.activeInScene_) component.StopAllSequences();

    // Worked out after Setup, which may have changed the switch.
    const bool running = object.activeInScene_ && component.enabled_ && !component.ending_;
    // Makes repeated calls harmless: Enabled and Disabled run only on a change.
    if (std::exchange(component.running_, running) == running) return;
    if (running && !component.launched_) state.newcomers.emplace_back(component);
    Run(component, running ? &Component::Enabled : &Component::Disabled);
}

// Flags are settled for the whole subtree before any hook runs, so a hook never sees it half
// switched.
void Lifecycle::RefreshActivity(Object& object) {
    std::vector<Ref<Component>> changed;
    SpreadActivity(object, changed);
    for (const auto& component : changed) Sync(*component);
}

void Lifecycle::SpreadActivity(Object& object, std::vector<Ref<Component>>& changed) {
    const bool active = object.active_ && (!object.parent_ || object.parent_->activeInScene_);
    // Nothing below can change if this object does not. A child switched off by itself stays off
    // when its parent comes on, and its subtree is not visited.
    if (std::exchange(object.activeInScene_, active) == active) return;
    for (const auto& component : object.components_) changed.emplace_back(*component);
    for (Object* child : object.children_) SpreadActivity(*child, changed);
}

void Lifecycle::LaunchNewcomers() {
    // A Launch may create more newcomers, which are then launched in this same pass.
    for (std::size_t i = 0; i < state.newcomers.size(); ++i) {
        Component* component = state.newcomers[i].get();
        // One that is not running leaves the list with `launched_` still false, so Sync queues it
        // again when it next runs.
        if (!component || !component->running_ || std::exchange(component->launched_, true)) continue;
        component->launchStep_ = state.physicsSteps;
        if (component->wantsPhysicsStep_) state.physicsSteppers.emplace_back(component);
        if (component->wantsFrameStep_) state.frameSteppers.emplace_back(component);
        if (component->wantsLateFrameStep_) state.lateSteppers.emplace_back(component);
        Run(*component, &Component::Launch);
    }
    state.newcomers.clear();
}

// Hooks must not lead to LaunchNewcomers, since growing the list would invalidate this loop.
void Lifecycle::StepAll(std::vector<Ref<Component>>& steppers, void (Component::*hook)()) {
    bool someAreGone = false;
    for (const auto& stepper : steppers) {
        Component* component = stepper.get();
        someAreGone |= !component;
        if (!component || !component->running_) continue;
        // Something with a body waits for a physics step before its first frame step. Launched at
        // count 5, it is passed over until PhysicsStep raises the count to 6.
        const bool bodyNotYetMoved = component->object_->hasBody && component->launchStep_ == state.physicsSteps;
        if (!bodyNotYetMoved) Run(*component, hook);
    }
    // Erased after the loop, which would otherwise lose its place.
    if (someAreGone) std::erase(steppers, Ref<Component>());
}

void Lifecycle::PhysicsStep() {
    ++state.physicsSteps;
    StepAll(state.physicsSteppers, &Component::PhysicsStep);
}

void Lifecycle::FrameStep() {
    StepAll(state.frameSteppers, &Component::FrameStep);
}

void Lifecycle::LateFrameStep() {
    StepAll(state.lateSteppers, &Component::LateFrameStep);
}

void Lifecycle::ScheduleDestruction(Object& object, float seconds) {
    state.doomedObjects.push_back({object, Time::PreciseNow() + seconds});
}

void Lifecycle::ScheduleRemoval(Component& component, float seconds) {
    state.doomedComponents.push_back({component, Time::PreciseNow() + seconds});
}

// Components go first. A removal requested while objects are being destroyed waits for the next
// call.
void Lifecycle::DestroyWhatIsDue() {
    Sweep(state.doomedComponents, RemoveNow);
    Sweep(state.doomedObjects, DestroyNow);
}

void Lifecycle::End(Component& component) {
    // Set before Sync, which then runs Disabled if the component was running and can no longer run
    // Setup.
    component.ending_ = true;
    Sync(component);
    if (component.setUp_) Run(component, &Component::Destroyed);
}

// Tells whether there was anything left to end. Indexes, because a hook may add components and children.
bool Lifecycle::EndAllIn(Object& object) {
    bool endedAny = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Keeps Destroyed from running twice, as DestroyNow makes several passes.
        if (object.components_[i]->ending_) continue;
        End(*object.components_[i]);
        endedAny = true;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) endedAny |= EndAllIn(*object.children_[i]);
    return endedAny;
}

void Lifecycle::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object.components_) component->Expire();
    for (Object* child : object.children_) Expire(*child);
}

void Lifecycle::DestroyNow(Object& object) {
    // Hooks may add components to objects already visited, so passes repeat until one finds
    // nothing to end.
    while (EndAllIn(object)) {
    }
    // Refs to the whole tree turn null before any of it is freed.
    Expire(object);
    if (object.parent_) std::erase(object.parent_->children_, &object);
    delete &object;
}

void Lifecycle::RemoveNow(Component& component) {
    End(component);
    auto& components = component.object_->components_;
    // Looked up after End, whose hooks may have added components and moved the vector's storage.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Held here so that the component outlives its place in the vector and is freed on return,
    // after its Refs expire.
    const auto removed = std::move(*place);
    components.erase(place);
    removed->Expire();
}

// Drops the lists and counters without calling any hook.
void Lifecycle::Clear() {
    state = {};
}
