#pragma once

#include <deque>
#include <string>

#include "engine/animation/animator_layer.h"

// Plays an object's clips, steered by named triggers, bools and numbers.
//
//     root.Add<Animator>().State("Open", open).State("Idle", sway).Then("Open", "Idle").Triggered("Hide", close);
//
// Switched off, it freezes. When its object is deactivated it goes back to its default states, but keeps its
// parameters. An unknown state or trigger name is a logged error.
class Animator final : public Component {
public:
    float speed = 1;
    bool keepStateWhenInactive = false;

    // Layers play side by side on the same parameters; where two drive one value, the later one wins.
    AnimatorLayer& Layer(int index = 0);
    // The first layer that has no states yet.
    AnimatorLayer& AddLayer();
    // These start the chain that builds the first layer.
    AnimatorLayer& State(std::string name, Clip clip = {}) { return Layer().State(std::move(name), std::move(clip)); }
    AnimatorLayer& Triggered(const std::string& name, Clip clip = {}) {
        return Layer().Triggered(name, std::move(clip));
    }
    // A toggle on a layer of its own, which is never the first.
    Animator& Toggle(const std::string& name, Clip off, Clip on);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { parameters_.numbers[name] = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const { return parameters_.Number(name); }

    // Starts the state on the first layer that has it, also when it is playing already. Events before that time are
    // skipped. On an inactive object it starts at the activation.
    void Play(std::string_view state, float normalisedTime = 0);
    bool HasState(std::string_view state) const;
    bool HasTrigger(std::string_view name) const { return parameters_.knownTriggers.contains(name); }
    const std::string& CurrentState(int layer = 0) { return Layer(layer).CurrentState(); }
    float NormalisedTime(int layer = 0) { return Layer(layer).NormalisedTime(); }

    // The engine calls this once a frame, after the frame steps.
    void Advance(float seconds);

private:
    void Enabled() override;
    void Disabled() override;
    bool CheckTrigger(std::string_view name) const;

    AnimatorParameters parameters_;
    std::deque<AnimatorLayer> layers_;
};
