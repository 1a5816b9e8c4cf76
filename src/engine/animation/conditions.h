#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

// What the game has told an animator. A bool is a number that is 0 or 1; one that was never set is 0.
struct AnimatorParameters {
    float Number(std::string_view name) const {
        const auto found = numbers.find(name);
        return found == numbers.end() ? 0 : found->second;
    }

    std::map<std::string, float, std::less<>> numbers;
    std::set<std::string, std::less<>> knownTriggers;
    std::set<std::string, std::less<>> raisedTriggers;
};

// One thing that has to hold for a transition to be taken.
struct AnimatorCondition {
    enum class Kind { Trigger, Equals, Differs, Above, Below, Finished };

    bool Holds(const AnimatorParameters& parameters, float normalisedTime) const;

    Kind kind;
    std::string parameter;
    float value = 0;
};

namespace when {

// The trigger stays raised until a transition uses it, or it is reset.
AnimatorCondition Trigger(std::string name);
AnimatorCondition Is(std::string name);
AnimatorCondition Not(std::string name);
AnimatorCondition Equals(std::string name, float value);
AnimatorCondition Differs(std::string name, float value);
AnimatorCondition Above(std::string name, float value);
AnimatorCondition Below(std::string name, float value);
// The current clip has played this share of its length.
AnimatorCondition Finished(float share = 1);

}  // namespace when
