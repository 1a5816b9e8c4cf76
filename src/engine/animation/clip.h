#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/core/callback.h"

// A value at a moment of a clip, and the ease of the way there from the key before.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::Linear;
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

// One smooth swing, for a clip that loops.
template <class T>
Keyframes<T> ThereAndBack(T rest, T peak, float period) {
    return {{0, rest}, {period / 2, peak, Ease::InOutSine}, {period, rest, Ease::InOutSine}};
}

// A piece of animation: keyframe tracks, and events that call methods. An `Animator` plays it.
//
//     Clip(0.4f).Scale(card, {{0, 0.6f}, {0.25f, 1.1f, Ease::OutQuad}, {0.4f, 1}}).Event(0.3f, card, &Card::_Flip)
//
// Targets are references, pointers or `Ref`s. Keys come in the order of their times, in seconds; a track holds its
// first value before them and its last one after. A track of one key goes there from the value it finds at the start.
class Clip {
public:
    using Subject = property::Subject;

    Clip() = default;
    explicit Clip(float seconds) : length_(seconds) {}

    // The anchored position, as `Object::At` sets it.
    Clip& Position(Subject of, Keyframes<Vec2> keys) { return Track(property::AnchoredPosition(of.object), keys); }
    // The distance from where the layout, or the code, last put the object.
    Clip& Offset(Subject of, Keyframes<Vec2> keys) { return Track(property::Offset(of.object), keys); }
    Clip& Scale(Subject of, Keyframes<float> keys) { return Track(property::UniformScale(of.object), keys); }
    Clip& ScaleXY(Subject of, Keyframes<Vec2> keys) { return Track(property::Scale(of.object), keys); }
    Clip& Rotation(Subject of, Keyframes<float> keys) { return Track(property::Rotation(of.object), keys); }
    Clip& Size(Subject of, Keyframes<Vec2> keys) { return Track(property::Size(of.object), keys); }
    Clip& Active(Subject of, Keyframes<bool> keys) { return Track(property::Active(of.object), keys); }

    // Of a whole object, of a group, or of anything with a colour.
    Clip& Alpha(auto&& of, Keyframes<float> keys) { return Track(property::Alpha(property::Deref(of)), keys); }
    Clip& Tint(auto&& of, Keyframes<Color> keys) { return Track(property::Tint(property::Deref(of)), keys); }
    // Swaps the sprite of an image or a sprite renderer.
    template <class Target, class Owner = std::remove_reference_t<decltype(property::Deref(std::declval<Target>()))>>
    Clip& Picture(Target&& of, Keyframes<decltype(Owner::sprite)> keys) {
        return Field(of, &Owner::sprite, keys);
    }
    // Floats, vectors and colours blend; any other field jumps at its keys.
    template <class T, class Class>
    Clip& Field(auto&& of, T Class::*field, Keyframes<std::type_identity_t<T>> keys) {
        return Track(property::Field(property::Deref(of), field), keys);
    }
    // Through a method of the target, or any callable, that takes a float.
    Clip& Value(auto&& of, auto set, Keyframes<float> keys) {
        return Track(property::Setter(property::Deref(of), set), keys);
    }
    template <class T>
    Clip& Track(const Property<T>& target, const Keyframes<T>& keys);

    // Calls a method of the owner, or any callable, when the clip passes that time.
    Clip& Event(float time, auto&& owner, auto handler) { return Event(time, {&property::Deref(owner), handler}); }
    Clip& Event(float time, Callback<> call);
    Clip& Loop();
    // Plays another clip as a part of this one, which grows to hold it: for stock moves and staggered rows.
    Clip& With(const Clip& other, float delay = 0);
    // A clip of no length and no events that shows how this one ends.
    Clip LastPose() const;

    float length() const { return length_; }
    bool loops() const { return loops_; }

    // Sets every track to its value at that time. The first pose after `Rewind` notes where one-key tracks start from.
    void Pose(float time);
    void Rewind() { starting_ = true; }
    // Adds the events of the times from `from` up to, but not including, `to`.
    void CollectEvents(float from, float to, std::vector<Callback<>>& due) const;

private:
    struct TimedCall {
        float time;
        Callback<> call;
    };

    template <class T>
    static T Sample(const Keyframes<T>& keys, float time);

    std::vector<std::function<void(float time, bool starting)>> tracks_;
    std::vector<TimedCall> events_;
    float length_ = 0;
    bool loops_ = false;
    bool starting_ = true;
};

template <class T>
Clip& Clip::Track(const Property<T>& target, const Keyframes<T>& keys) {
    if (keys.empty()) return *this;
    const bool fromCurrent = keys.size() == 1 && keys[0].time > 0 && target.get;
    Keyframes<T> all = keys;
    if (fromCurrent) all.insert(all.begin(), {0, keys[0].value});
    tracks_.emplace_back([target, all, fromCurrent](float time, bool starting) mutable {
        if (!target.owner) return;
        if (starting && fromCurrent) all[0].value = target.get();
        target.set(Sample(all, time));
    });
    return *this;
}

template <class T>
T Clip::Sample(const Keyframes<T>& keys, float time) {
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys[0].value;

    const Keyframe<T>& from = keys[next - 1];
    if constexpr (std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>) {
        if (next < keys.size()) {
            const Keyframe<T>& to = keys[next];
            return LerpUnclamped(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, time)));
        }
    }
    return from.value;
}
