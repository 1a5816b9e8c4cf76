/*
 * Drives values towards goals, one step a frame. Each factory wraps its work in a begin function
 * and registers a shared State with tweenSystem, whose step advances it until it is over or its
 * target is gone. The Tween handle shares that State, so settings chained onto it reach the
 * running tween.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

struct Tween::State {
    bool IsPlaying() const { return !over && target; }

    // Counts laps since the delay ended. With a delay of 1, 2 seconds a lap and 3 loops, an
    // elapsed time of 3.5 gives 1.25 laps: lap 1 at time 0.25, which a yoyo plays as 0.75.
    void Advance(float delta) {
        elapsed += delta;
        if (elapsed < delay) return;
        // Created only now, so the start value is read after the delay, and once for all laps.
        if (!move) move = begin();

        const double laps = seconds > 0 ? (elapsed - delay) / seconds : std::max(loops, 1);
        over = loops != kForever && laps >= loops;
        // The final step lands exactly on the end of the last lap, however far the frame went past
        // it; a yoyo of 2 loops ends at 0, where it began.
        const int lap = over ? loops - 1 : ToInt(laps);
        const float time = over ? 1 : static_cast<float>(laps - lap);
        move(Eased(ease, repeat == Repeat::Yoyo && lap % 2 == 1 ? 1 - time : time));
        if (over) complete();
    }

    Ref<const Tracked> target;
    float seconds = 0;
    std::function<Mover()> begin;
    Mover move;
    Callback<> complete;
    Ease ease = Ease::OutQuad;
    Repeat repeat = Repeat::Restart;
    int loops = 1;
    float delay = 0;
    double elapsed = 0;
    bool over = false;
};

namespace {

class TweenSystem final : public System {
public:
    std::vector<std::shared_ptr<Tween::State>> tweens;

    // A tween that another one's completion starts waits for the next frame.
    void AfterFrameStep() override {
        // Completion handlers may add tweens and make the vector reallocate, so the loop goes by
        // index up to the old count, and the reference is to the State, which does not move.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween::State& tween = *tweens[i];
            try {
                if (tween.IsPlaying()) tween.Advance(Time::Delta());
            } catch (const std::exception& error) {
                tween.over = true;
                Log::Error("tween: {}", error.what());
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
    }

    void Reset() override { tweens.clear(); }
};

TweenSystem tweenSystem;

}  // namespace

Tween::Tween(Ref<const Tracked> target, float seconds, std::function<Mover()> begin)
    : state_(tweenSystem.tweens.emplace_back(std::make_shared<State>())) {
    state_->target = std::move(target);
    state_->seconds = seconds;
    state_->begin = std::move(begin);
}

Tween Tween::Move(Subject target, Vec2 to, float seconds) {
    return To(property::WorldPosition(target.object), to, seconds);
}

Tween Tween::Follow(Subject target, std::vector<Vec2> waypoints, float seconds, PathType type) {
    Object* object = &target.object;
    return Tween(object, seconds, [object, waypoints, type]() mutable -> Mover {
        waypoints.insert(waypoints.begin(), object->Position());
        return
            [object, path = WaypointPath(waypoints, type)](float progress) { object->SetPosition(path.At(progress)); };
    });
}

Tween Tween::Scale(Subject target, float to, float seconds) {
    return ScaleXY(target, {to, to}, seconds);
}

Tween Tween::ScaleXY(Subject target, Vec2 to, float seconds) {
    return To(property::Scale(target.object), to, seconds);
}

Tween Tween::Rotate(Subject target, float toDegrees, float seconds) {
    return To(property::Rotation(target.object), toDegrees, seconds);
}

int Tween::RunningCount() {
    return static_cast<int>(tweenSystem.tweens.size());
}

void Tween::KillAll(Subject target) {
    // Only marks the tweens, which leaves the list intact when a handler calls this during a step;
    // the step removes them at its end.
    for (const auto& tween : tweenSystem.tweens) {
        const auto* component = dynamic_cast<const Component*>(tween->target.get());
        if (component ? &component->object() == &target.object : tween->target.get() == &target.object)
            tween->over = true;
    }
}

Tween& Tween::Easing(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween& Tween::Loops(int count, Repeat repeat) {
    if (!state_) return *this;
    // Any negative count means forever, and 0 plays once, like 1.
    state_->loops = count < 0 ? kForever : std::max(count, 1);
    state_->repeat = repeat;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    if (state_) state_->complete = Callback<>::Unowned(std::move(handler));
    return *this;
}

bool Tween::IsPlaying() const {
    return state_ && state_->IsPlaying();
}
