/*
 * Runs one state machine over clips. In a frame the animator first calls TakeTransition, which
 * enters the target of the first open way, then Advance, which moves the time on, collects events
 * and poses the clip. `time_` is the total time in the state and is not wrapped for loops, so the
 * normalised time can pass 1. `posed_` and `ended_` describe the current state and are reset by
 * Enter.
 */
#include "engine/animation/animator_layer.h"

#include "engine/core/lists.h"

namespace {

bool IsTrigger(const AnimatorCondition& condition) {
    return condition.kind == AnimatorCondition::Kind::Trigger;
}

}  // namespace

AnimatorLayer& AnimatorLayer::State(std::string name, Clip clip) {
    // Replacing the clip in place keeps the state's index, so `current_` and the default state at
    // index 0 still point to the same names.
    if (NamedClip* known = FindBy(states_, &NamedClip::name, name)) {
        known->clip = std::move(clip);
    } else {
        states_.push_back({std::move(name), std::move(clip)});
    }
    return *this;
}

AnimatorLayer& AnimatorLayer::Transition(std::string from, std::string to, Conditions conditions) {
    for (const AnimatorCondition& condition : conditions) {
        // SetTrigger accepts just the names noted here, so a trigger must appear in a transition
        // before it can be raised.
        if (IsTrigger(condition)) parameters_.knownTriggers.insert(condition.parameter);
    }
    ways_.push_back({std::move(from), std::move(to), std::move(conditions)});
    return *this;
}

AnimatorLayer& AnimatorLayer::Triggered(const std::string& name, Clip clip) {
    // Index 0 is the default state, so an empty one takes that place first; otherwise the
    // triggered clip would play at the start.
    if (states_.empty()) State("Idle");
    return State(name, std::move(clip)).On(name, kAnyState, name);
}

AnimatorLayer& AnimatorLayer::On(std::string trigger, std::string from, std::string to) {
    return Transition(std::move(from), std::move(to), {when::Trigger(std::move(trigger))});
}

AnimatorLayer& AnimatorLayer::Then(std::string from, std::string to) {
    return Transition(std::move(from), std::move(to), {when::Finished()});
}

AnimatorLayer& AnimatorLayer::Toggle(const std::string& name, Clip off, Clip on) {
    const std::string offState = name + "Off";
    const std::string onState = name + "On";
    const std::string restState = name + "Rest";
    // The rest state must be built first, since `off` is moved from in the next call of the chain.
    // A looping "off" clip has no last pose to rest in, so it plays as it is.
    State(restState, off.loops() ? off : off.LastPose()).State(offState, std::move(off)).State(onState, std::move(on));
    Transition(restState, onState, {when::Is(name)});
    Transition(offState, onState, {when::Is(name)});
    // Leads to the "off" state and not back to rest, so the "off" clip is seen once the bool has
    // been set and cleared.
    return Transition(onState, offState, {when::Not(name)});
}

bool AnimatorLayer::HasState(std::string_view name) const {
    return FindBy(states_, &NamedClip::name, name) != nullptr;
}

const std::string& AnimatorLayer::CurrentState() const {
    static const std::string none;
    return states_.empty() ? none : states_[current_].name;
}

float AnimatorLayer::NormalisedTime() const {
    if (states_.empty()) return 0;
    const float length = states_[current_].clip.length();
    // A clip without length counts as finished as soon as it has been shown; this also avoids a
    // division by zero.
    if (length <= 0) return posed_ ? 1 : 0;
    return static_cast<float>(time_ / length);
}

void AnimatorLayer::Play(std::string_view name, float normalisedTime) {
    const auto found = std::ranges::find(states_, name, &NamedClip::name);
    // The layer stays in its current state when the name is unknown.
    if (found == states_.end()) return Log::Error("A transition leads to the unknown animator state '{}'", name);
    Enter(found - states_.begin(), normalisedTime);
}

void AnimatorLayer::Restart() {
    if (!states_.empty()) Enter(0, 0);
}

void AnimatorLayer::Enter(std::size_t state, float normalisedTime) {
    // A loop never reaches an end, so it is put back to its start: a pulse leaves nothing half swollen.
    Clip& left = states_[current_].clip;
    if (std::exchange(posed_, false) && left.loops()) left.Pose(0);

    current_ = state;
    // Comes after the pose above: when a state restarts itself, that pose uses up the clip's
    // starting mark, and one-key tracks would not note their start value again.
    states_[state].clip.Rewind();
    // With 0.5 and a clip of 0.4 seconds it starts at 0.2, and events before that are not
    // collected.
    time_ = static_cast<double>(std::max(normalisedTime, 0.f)) * states_[state].clip.length();
    ended_ = false;
}

bool AnimatorLayer::IsOpen(const Way& way) const {
    // A way from any state into the state already playing needs a trigger. With a bool alone it
    // would stay open and restart the state every frame.
    if (way.from != kAnyState) {
        if (way.from != CurrentState()) return false;
    } else if (way.to == CurrentState() && std::ranges::none_of(way.conditions, IsTrigger)) {
        return false;
    }
    // A state that was entered at its end still gets to show it.
    const float played = posed_ ? NormalisedTime() : 0;
    return std::ranges::all_of(way.conditions, [&](const auto& each) { return each.Holds(parameters_, played); });
}

void AnimatorLayer::TakeTransition(std::vector<std::string>& used) {
    // The order of adding decides between open ways, and a layer takes at most one a frame.
    const Way* way = FindIf(ways_, [this](const Way& each) { return IsOpen(each); });
    if (!way) return;
    for (const AnimatorCondition& condition : way->conditions) {
        if (IsTrigger(condition)) used.push_back(condition.parameter);
    }
    Play(way->to, 0);
}

void AnimatorLayer::Advance(float seconds, std::vector<Callback<>>& due) {
    if (states_.empty()) return;
    // The time runs on even after the end, which lets NormalisedTime grow, but an ended clip is no
    // longer posed and so stops overwriting its targets.
    const double before = std::exchange(time_, time_ + seconds);
    if (ended_) return;

    constexpr float kPastTheEnd = std::numeric_limits<float>::infinity();
    Clip& clip = states_[current_].clip;
    const double length = clip.length();
    posed_ = true;
    // A loop without length is handled here too, as the laps below divide by the length.
    if (!clip.loops() || length <= 0) {
        ended_ = time_ >= length;
        // CollectEvents leaves out its upper bound, so an event exactly at the end needs a bound
        // beyond it. Going from 0.35 to 0.45 in a clip of 0.4 seconds collects an event at 0.4.
        clip.CollectEvents(static_cast<float>(before), ended_ ? kPastTheEnd : static_cast<float>(time_), due);
        return clip.Pose(static_cast<float>(std::min(time_, length)));
    }

    const double lastLap = std::floor(time_ / length);
    // Visits each lap the step touches, so a long frame loses no events. With a length of 1 and a
    // step from 0.9 to 2.2, lap 0 collects from 0.9 on, lap 1 everything, and lap 2 what lies
    // before 0.2. The lower bound is negative in later laps, which lets in events at 0.
    for (double lap = std::floor(before / length); lap <= lastLap; ++lap) {
        const float to = lap < lastLap ? kPastTheEnd : static_cast<float>(time_ - lap * length);
        clip.CollectEvents(static_cast<float>(before - lap * length), to, due);
    }
    clip.Pose(static_cast<float>(time_ - lastLap * length));
}
