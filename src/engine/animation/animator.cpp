/*
 * Advances the running animators once a frame and carries out the calls that steer them. An
 * animator joins a shared system when it is enabled and is dropped after the pass in which it is
 * found stopped. Its layers share one set of parameters, which the setters change and the next
 * Advance reads.
 */
#include "engine/animation/animator.h"

#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace {

// Advances the running animators. One that an event or a track wakes joins the same pass, so it is never drawn unposed.
class AnimatorSystem final : public System {
public:
    void Join(Animator& animator) {
        // One that is switched off and on again between passes is still listed; a second entry
        // would advance it twice a frame.
        if (!Holds(animators_, &animator)) animators_.emplace_back(animator);
    }

    void AfterFrameStep() override {
        // Goes by index and asks for the size each time, because an event may enable another
        // animator and so grow the vector. Erasing waits until after the loop, so no entry is
        // skipped.
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            Animator* animator = animators_[i].get();
            if (!animator || !animator->IsRunning()) continue;
            Log::Guard("animator", [&] { animator->Advance(Time::Delta()); });
        }
        std::erase_if(animators_, [](const auto& animator) { return !animator || !animator->IsRunning(); });
    }

    void Reset() override { animators_.clear(); }

private:
    std::vector<Ref<Animator>> animators_;
};

AnimatorSystem animatorSystem;

}  // namespace

// Creates the missing layers up to the index, even for a mere query such as CurrentState(2). The
// deque keeps references to earlier layers valid as it grows. A negative index throws from at().
AnimatorLayer& Animator::Layer(int index) {
    while (Count(layers_) <= index) layers_.emplace_back(parameters_);
    return layers_.at(index);
}

AnimatorLayer& Animator::AddLayer() {
    int index = 0;
    while (!Layer(index).states_.empty()) ++index;
    return Layer(index);
}

Animator& Animator::Toggle(const std::string& name, Clip off, Clip on) {
    // Without any layers this uses index 1, which also creates an empty layer 0 for State and
    // Triggered to build on.
    Layer(std::max(Count(layers_), 1)).Toggle(name, std::move(off), std::move(on));
    return *this;
}

bool Animator::CheckTrigger(std::string_view name) const {
    if (!HasTrigger(name)) Log::Error("{}: its animator has no trigger '{}'", object().name, name);
    return HasTrigger(name);
}

void Animator::SetTrigger(std::string_view name) {
    if (CheckTrigger(name)) parameters_.raisedTriggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (CheckTrigger(name)) parameters_.raisedTriggers.erase(std::string(name));
}

void Animator::Play(std::string_view state, float normalisedTime) {
    AnimatorLayer* layer = FindIf(layers_, [&](const AnimatorLayer& each) { return each.HasState(state); });
    if (!layer) return Log::Error("{}: its animator has no state '{}'", object().name, state);
    layer->Play(state, normalisedTime);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(layers_, [&](const AnimatorLayer& layer) { return layer.HasState(state); });
}

void Animator::Advance(float seconds) {
    std::vector<std::string> usedTriggers;
    // Triggers are lowered after all layers have looked, so one trigger can move several layers at
    // once. One that no layer used stays raised for a later frame.
    for (AnimatorLayer& layer : layers_) layer.TakeTransition(usedTriggers);
    for (const std::string& trigger : usedTriggers) parameters_.raisedTriggers.erase(trigger);

    // Events come last, so that they see the finished pose and may steer this animator freely.
    std::vector<Callback<>> due;
    // A track may deactivate the object, so IsRunning is asked again before each layer. A negative
    // speed counts as 0.
    for (int i = 0; i < Count(layers_) && IsRunning(); ++i) layers_[i].Advance(seconds * std::max(speed, 0.f), due);
    for (const Callback<>& event : due) event();
}

void Animator::Enabled() {
    animatorSystem.Join(*this);
}

void Animator::Disabled() {
    // Runs for both kinds of switching off; an object that is still active means that just the
    // component was disabled, so the layers keep their place.
    if (object().IsActiveInScene() || keepStateWhenInactive) return;
    for (AnimatorLayer& layer : layers_) layer.Restart();
}
