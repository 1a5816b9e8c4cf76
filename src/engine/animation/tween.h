#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/path.h"
#include "engine/animation/property.h"
#include "engine/core/callback.h"

// A value on its way to a goal. It runs by itself, on inactive objects too; it outlives whoever started it, but not
// its target. This is only a handle, which may be dropped:
//
//     Tween::Scale(icon, 0, 0.5f).Easing(Ease::InBack).OnComplete([&icon] { icon.Destroy(); });
class Tween {
public:
    using Subject = property::Subject;
    enum class Repeat { Restart, Yoyo };
    static constexpr int kForever = -1;

    // To a place in the world.
    static Tween Move(Subject target, Vec2 to, float seconds);
    // From where the object stands through places in the world, at an even pace but for the ease.
    static Tween Follow(Subject target, std::vector<Vec2> waypoints, float seconds,
                        PathType type = PathType::CatmullRom);
    static Tween Scale(Subject target, float to, float seconds);
    static Tween ScaleXY(Subject target, Vec2 to, float seconds);
    static Tween Rotate(Subject target, float toDegrees, float seconds);
    static Tween Fade(auto&& target, float to, float seconds) {
        return To(property::Alpha(property::Deref(target)), to, seconds);
    }
    static Tween Tint(auto&& target, Color to, float seconds) {
        return To(property::Tint(property::Deref(target)), to, seconds);
    }
    // Hands each value to a method of the target, or to any callable.
    static Tween Value(auto&& target, float from, float to, float seconds, auto set) {
        Property<float> value = property::Setter(property::Deref(target), set);
        value.get = [from] { return from; };
        return To(value, to, seconds);
    }
    // Starts from the value that the property has when the delay is over.
    template <class T>
    static Tween To(const Property<T>& target, T to, float seconds) {
        return Tween(target.owner, seconds, [target, to]() -> Mover {
            return
                [set = target.set, from = target.get(), to](float progress) { set(LerpUnclamped(from, to, progress)); };
        });
    }
    // Stops every tween of the object and of its components.
    static void KillAll(Subject target);
    // Those still playing or waiting for their delay.
    static int RunningCount();

    Tween() = default;

    // `Ease::OutQuad` unless set.
    Tween& Easing(Ease ease);
    Tween& Delay(float seconds);
    // How often it plays in all; each way of a yoyo counts as one.
    Tween& Loops(int count, Repeat repeat = Repeat::Restart);
    // The handler belongs to the target: it must not touch the starter, who may be gone by then.
    Tween& OnComplete(std::function<void()> handler);
    // The handler is dropped when its owner is gone.
    Tween& OnComplete(auto* owner, auto handler) { return OnComplete(Callback<>(owner, handler)); }

    bool IsPlaying() const;

    struct State;

private:
    using Mover = std::function<void(float progress)>;

    Tween(Ref<const Tracked> target, float seconds, std::function<Mover()> begin);

    std::shared_ptr<State> state_;
};
