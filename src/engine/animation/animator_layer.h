#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/conditions.h"

// As the source of a transition: from whichever state is playing.
inline constexpr const char* kAnyState = "";

// One state machine of an animator: named clips and the ways between them. The first state is the default one.
class AnimatorLayer {
public:
    using Conditions = std::vector<AnimatorCondition>;

    explicit AnimatorLayer(AnimatorParameters& parameters) : parameters_(parameters) {}
    AnimatorLayer(const AnimatorLayer&) = delete;
    AnimatorLayer& operator=(const AnimatorLayer&) = delete;

    // A name that is there already gets the new clip.
    AnimatorLayer& State(std::string name, Clip clip = {});
    // Taken when all its conditions hold; the first one added wins. One from any state restarts the state that is
    // playing only when it has a trigger.
    AnimatorLayer& Transition(std::string from, std::string to, Conditions conditions);

    // A state that the trigger of the same name starts from anywhere. It is never the default state.
    AnimatorLayer& Triggered(const std::string& name, Clip clip = {});
    AnimatorLayer& On(std::string trigger, std::string from, std::string to);
    // Goes on when the clip has played to its end.
    AnimatorLayer& Then(std::string from, std::string to);
    // Follows a bool with the states "<name>Off" and "<name>On". It starts in "<name>Rest", the last pose of the
    // "off" clip, so nothing moves until the bool is set.
    AnimatorLayer& Toggle(const std::string& name, Clip off, Clip on);

    bool HasState(std::string_view name) const;
    const std::string& CurrentState() const;
    // How many times the current clip has played: it goes on beyond 1.
    float NormalisedTime() const;

private:
    friend class Animator;

    struct NamedClip {
        std::string name;
        Clip clip;
    };
    struct Way {
        std::string from;
        std::string to;
        Conditions conditions;
    };

    void Play(std::string_view name, float normalisedTime);
    void Restart();
    void Enter(std::size_t state, float normalisedTime);
    bool IsOpen(const Way& way) const;
    // Adds the triggers it used to `used`; they are lowered once every layer has seen them.
    void TakeTransition(std::vector<std::string>& used);
    void Advance(float seconds, std::vector<Callback<>>& due);

    AnimatorParameters& parameters_;
    std::deque<NamedClip> states_;
    std::vector<Way> ways_;
    std::size_t current_ = 0;
    double time_ = 0;
    bool posed_ = false;  // the current state has been shown at least once
    bool ended_ = false;
};
