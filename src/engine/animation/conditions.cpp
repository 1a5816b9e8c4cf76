/*
 * Tests one condition of a transition against the animator's parameters and the clip's progress;
 * the functions in `when` only build such conditions. A number that was never set reads as 0, so
 * Not holds for it and Is does not. Testing a raised trigger leaves it raised.
 */
#include "engine/animation/conditions.h"

using Kind = AnimatorCondition::Kind;

bool AnimatorCondition::Holds(const AnimatorParameters& parameters, float normalisedTime) const {
    switch (kind) {
        case Kind::Trigger: return parameters.raisedTriggers.contains(parameter);
        case Kind::Equals: return parameters.Number(parameter) == value;
        case Kind::Differs: return parameters.Number(parameter) != value;
        case Kind::Above: return parameters.Number(parameter) > value;
        case Kind::Below: return parameters.Number(parameter) < value;
        // Looks only at the clip's progress and ignores the parameters: with a value of 0.8 it
        // holds at 0.8 and from there on.
        case Kind::Finished: return normalisedTime >= value;
    }
    return false;
}

namespace when {

AnimatorCondition Trigger(std::string name) {
    return {Kind::Trigger, std::move(name)};
}

AnimatorCondition Is(std::string name) {
    return Differs(std::move(name), 0);
}

AnimatorCondition Not(std::string name) {
    return Equals(std::move(name), 0);
}

AnimatorCondition Equals(std::string name, float value) {
    return {Kind::Equals, std::move(name), value};
}

AnimatorCondition Differs(std::string name, float value) {
    return {Kind::Differs, std::move(name), value};
}

AnimatorCondition Above(std::string name, float value) {
    return {Kind::Above, std::move(name), value};
}

AnimatorCondition Below(std::string name, float value) {
    return {Kind::Below, std::move(name), value};
}

AnimatorCondition Finished(float share) {
    return {Kind::Finished, {}, share};
}

}  // namespace when
