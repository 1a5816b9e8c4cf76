#pragma once

#include "engine/scene/object.h"

// Calls the components' hooks at the right moments, from `Setup` to `Destroyed`. Only the engine uses it.
class Lifecycle {
public:
    // Runs the layout with all hooks held back, then sets up what it made.
    static void Build(Object& root, const Template& layout);
    // Brings the component's hooks in line with its own and its object's switches.
    static void Sync(Component& component);
    static void RefreshActivity(Object& object);

    static void LaunchNewcomers();
    static void PhysicsStep();
    static void FrameStep();
    static void LateFrameStep();

    static void ScheduleDestruction(Object& object, float seconds);
    static void ScheduleRemoval(Component& component, float seconds);
    static void DestroyWhatIsDue();
    // At once; never from inside a hook.
    static void DestroyNow(Object& object);

    static void Clear();

private:
    static void SpreadActivity(Object& object, std::vector<Ref<Component>>& changed);
    static void StepAll(std::vector<Ref<Component>>& steppers, void (Component::*hook)());
    static void End(Component& component);
    static bool EndAllIn(Object& object);
    static void Expire(Object& object);
    static void RemoveNow(Component& component);
};
