#pragma once

#include <functional>
#include <type_traits>

#include "engine/scene/object.h"

// One value of an object or a component that a clip or a tween can drive. It is left alone once its owner is gone.
template <class T>
struct Property {
    Ref<const Tracked> owner;
    std::function<void(const T&)> set;
    std::function<T()> get = nullptr;  // only needed to start from the value it has now
};

namespace property {

// Lets a target be given as a reference, a pointer or a `Ref`.
template <class T>
auto& Deref(T&& target) {
    if constexpr (requires { *target; }) {
        return *Ref<std::remove_reference_t<decltype(*target)>>(target);
    } else {
        return target;
    }
}

// An object, or any of its components standing for it.
struct Subject {
    template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Subject>) Subject(T&& target) : object(ObjectOf(Deref(target))) {}

    static Object& ObjectOf(Object& itself) { return itself; }
    static Object& ObjectOf(const Component& component) { return component.object(); }

    Object& object;
};

Property<Vec2> AnchoredPosition(Object& object);
Property<Vec2> WorldPosition(Object& object);
// The distance from the place where the layout, or the code, last put the object.
Property<Vec2> Offset(Object& object);
Property<Vec2> Scale(Object& object);
// Both axes alike. A mirrored object stays mirrored.
Property<float> UniformScale(Object& object);
// Local, and read as the nearest way from upright: 350 degrees is -10.
Property<float> Rotation(Object& object);
Property<Vec2> Size(Object& object);
Property<bool> Active(Object& object);
// Of the object and everything under it, through its group, which is added when there is none.
Property<float> Alpha(Object& object);

template <class Owner, class T, class Class>
Property<T> Field(Owner& owner, T Class::*field) {
    return {&owner, [&owner, field](const T& value) { owner.*field = value; },
            [&owner, field] { return owner.*field; }};
}

// A method of the owner, or any callable, that takes a float.
template <class Owner, class Set>
Property<float> Setter(Owner& owner, Set set) {
    if constexpr (std::is_member_function_pointer_v<Set>) {
        return {&owner, [&owner, set](float value) { (owner.*set)(value); }};
    } else {
        return {&owner, std::move(set)};
    }
}

// Of anything that has a `color`.
template <class Owner>
Property<Color> Tint(Owner& owner) {
    return Field(owner, &Owner::color);
}

// Of a group, or of anything that has a `color`.
template <class Owner>
Property<float> Alpha(Owner& owner) {
    if constexpr (requires { owner.color.a; }) {
        return {&owner, [&owner](float alpha) { owner.color.a = alpha; }, [&owner] { return owner.color.a; }};
    } else {
        return Field(owner, &Owner::alpha);
    }
}

}  // namespace property
