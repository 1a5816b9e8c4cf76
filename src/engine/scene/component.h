#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

class Collider;
class Object;
struct Collision;

// A behaviour or a look attached to an object. It overrides the hooks it needs.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }

    // A component that is switched off gets no steps, but keeps its named calls and sequences.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Switched on, on an object that is active in the scene.
    bool IsRunning() const { return running_; }

    // At creation, after the layout has filled the references; on an inactive object, at its first activation.
    virtual void Setup() {}
    virtual void Enabled() {}
    // Once, before the first physics step or frame, so after the creator has set fields.
    virtual void Launch() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateFrameStep() {}
    virtual void Disabled() {}
    // Exactly once for every component that was set up, also when its scene unloads.
    virtual void Destroyed() {}

    virtual void Contact(const Collision&) {}
    virtual void ContactStay(const Collision&) {}
    virtual void ContactEnd(const Collision&) {}
    virtual void TriggerEnter(Collider&) {}
    virtual void TriggerStay(Collider&) {}
    virtual void TriggerExit(Collider&) {}

    // The window was minimised or came back; the game is about to close.
    virtual void Paused(bool) {}
    virtual void Quitting() {}

    // Named calls stack under their name, are all cancelled by it, go on while the object is inactive and die with the
    // component. The action is a method of this component (`&SignIn::GetVersion`) or any callable.
    template <class Action>
    void Invoke(std::string name, float delay, Action action) {
        Schedule(std::move(name), delay, 0, Bound(std::move(action)));
    }
    template <class Action>
    void InvokeRepeating(std::string name, float delay, float period, Action action) {
        Schedule(std::move(name), delay, period, Bound(std::move(action)));
    }
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    // Runs the sequence to its first wait. It ends when the object is deactivated or the component destroyed, and does
    // not start on an inactive object.
    SequenceHandle Start(Sequence sequence);
    void StopAllSequences();

    // Destroys the whole object, at the end of the frame in which the time is up. The earliest schedule wins.
    void DestroyAfter(float seconds);
    // Destroys this component alone, likewise.
    void Remove(float seconds = 0);

private:
    friend class Lifecycle;
    friend class Object;

    template <class Action>
    std::function<void()> Bound(Action action) {
        return action;
    }
    template <class Result, class Self>
    std::function<void()> Bound(Result (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    void Schedule(std::string name, float delay, float period, std::function<void()> action);

    Object* object_ = nullptr;
    std::int64_t launchStep_ = 0;
    bool enabled_ = true;
    bool setUp_ = false;
    bool launched_ = false;
    bool running_ = false;
    bool ending_ = false;
    bool hasSequences_ = false;
    bool wantsPhysicsStep_ = false;
    bool wantsFrameStep_ = false;
    bool wantsLateFrameStep_ = false;
};
