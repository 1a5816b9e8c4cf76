/*
 * Owns the tree of all objects and runs each frame over it in a fixed order of stages. A hidden
 * top node holds the roots: the current scene first, added scenes next, the long-lived root last.
 * `Scene` and `LongLived` rely on those positions, so whatever adds or removes a root has to keep
 * them. Newly made objects are launched between stages, so that those made in one take part in the
 * next.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/restart.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/physics_clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace {

Object* top = nullptr;  // its children are the roots
double physicsTime = 0;
bool quitRequested = false;

std::vector<System*>& Systems() {
    // Built on first use, because static systems in other source files may register before this
    // file's own globals are set up.
    static std::vector<System*> systems;
    return systems;
}

void RunSystems(void (System::*hook)()) {
    for (System* system : Systems()) Log::Guard("engine", [&] { (system->*hook)(); });
}

Object& Top() {
    if (!top) {
        top = new Object("World");
        // An empty scene, so that `Scene` has a root to give before the first load.
        top->AddChild();
        top->AddChild("LongLived");
    }
    return *top;
}

// Visits the active objects in tree order until the visitor says stop.
template <class Visitor>
bool VisitActive(Object& object, const Visitor& visit) {
    if (!object.IsActiveInScene()) return true;
    if (!visit(object)) return false;
    return std::ranges::all_of(object.children(), [&](Object* child) { return VisitActive(*child, visit); });
}

template <class Action>
void TellRunningComponents(const Action& action) {
    // Loops over a list made beforehand, so an action may add components. Whether each one runs is
    // checked just before its turn.
    for (Component* component : World::FindAll<Component>()) {
        if (component->IsRunning()) Log::Guard(component->object().name, [&] { action(*component); });
    }
}

int CountFrom(const Object& object) {
    int count = 1;
    for (const Object* child : object.children()) count += CountFrom(*child);
    return count;
}

void RunPhysicsSteps() {
    constexpr double kStep = 0.02;
    // The clock adds up in double to keep rounding small, and this ties its step to the float one
    // used elsewhere.
    static_assert(static_cast<float>(kStep) == Time::kPhysicsStep);
    // Catches up in whole steps: 0.05 seconds after the last step it runs two, and the remaining
    // 0.01 counts towards the next frame.
    while (Scheduler::IsDue(physicsTime + kStep)) {
        physicsTime += kStep;
        Lifecycle::LaunchNewcomers();
        Time::SetInPhysicsStep(true);
        Lifecycle::PhysicsStep();
        RunSystems(&System::AfterPhysicsStep);
        Scheduler::ResumeSequences(Wait::Moment::PhysicsStep);
        Time::SetInPhysicsStep(false);
    }
}

}  // namespace

double SincePhysicsStep() {
    // The slack in `IsDue` can put the physics clock slightly ahead of the game time, hence the
    // lower bound.
    return std::clamp<double>(Time::PreciseNow() - physicsTime, 0, Time::kPhysicsStep);
}

System::System() {
    Systems().push_back(this);
}

namespace World {

Object& Scene() {
    return *Roots().front();
}

Object& LongLived() {
    return *Roots().back();
}

const std::vector<Object*>& Roots() {
    return Top().children();
}

Object* Find(std::string_view name) {
    Object* found = nullptr;
    VisitActive(Top(), [&](Object& object) {
        if (object.name == name) found = &object;
        // Returning false ends the walk at the first match.
        return !found;
    });
    return found;
}

std::vector<Object*> FindTagged(std::string_view tag) {
    std::vector<Object*> found;
    VisitActive(Top(), [&](Object& object) {
        if (object.tag == tag) found.push_back(&object);
        return true;
    });
    return found;
}

int CountObjects() {
    return CountFrom(Top());
}

void Step(double seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Scenes::CarryOutLoads();
    RunPhysicsSteps();

    Lifecycle::LaunchNewcomers();
    RunSystems(&System::BeforeFrameStep);
    Lifecycle::LaunchNewcomers();
    Lifecycle::FrameStep();
    Scheduler::RunDueCalls();
    Scheduler::ResumeSequences(Wait::Moment::Frame);
    // Frame steps, calls and sequences may all have made objects since the last launch.
    Lifecycle::LaunchNewcomers();
    RunSystems(&System::AfterFrameStep);

    Lifecycle::LaunchNewcomers();
    Lifecycle::LateFrameStep();
    RunSystems(&System::AfterLateFrameStep);
    Scheduler::ResumeSequences(Wait::Moment::EndOfFrame);
    // Last, so that objects destroyed during the frame stay valid through its other stages.
    Lifecycle::DestroyWhatIsDue();
}

void SetPaused(bool paused) {
    TellRunningComponents([paused](Component& component) { component.Paused(paused); });
}

void RequestQuit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void ShutDown() {
    // Told while the whole tree still stands, so that components can reach each other.
    TellRunningComponents([](Component& component) { component.Quitting(); });
    Lifecycle::DestroyNow(Top());
    // The next use of `Top` builds a new tree.
    top = nullptr;
    physicsTime = 0;
    quitRequested = false;
    Scheduler::Clear();
    Lifecycle::Clear();
    RunSystems(&System::Reset);
    ResetOnRestart::RunAll();
    Time::Reset();
}

Object& ReplaceScene(std::string name) {
    // The old scenes go as one, so that each of their objects can still reach the others while it is destroyed.
    Object& old = Scene();
    while (Roots().size() > 2) Roots()[1]->SetParent(old);
    // The added scenes are children of the old one by now, so this takes them along.
    Lifecycle::DestroyNow(old);
    Object& fresh = AddScene(std::move(name));
    RunSystems(&System::SceneChanged);
    return fresh;
}

Object& AddScene(std::string name) {
    // Fetched before the new root is added, because `LongLived` means the last root and the new
    // one takes that place until the next line but one restores the order.
    Object& longLived = LongLived();
    Object& root = Top().AddChild("scene " + std::move(name));
    longLived.BringToFront();
    return root;
}

}  // namespace World
