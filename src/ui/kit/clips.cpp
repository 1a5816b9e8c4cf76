#include "ui/kit/clips.h"

#include <numbers>

#include "engine/animation/animator.h"
#include "engine/render/canvas.h"

namespace kit {
namespace {

// Units a second: a pixel for each of the 30 pictures a second that a menu shows.
constexpr float kPixelAPicture = 30;

template <class Kind>
Kind& GetOrAdd(Object& object) {
    Kind* existing = object.Get<Kind>();
    return existing ? *existing : object.Add<Kind>();
}

}  // namespace

Clip Pop(Object& object, float fromScale, float seconds) {
    return Clip(seconds).ScaleXY(object, {{0, object.scale * fromScale}, {seconds, object.scale, Ease::OutBack}});
}

Clip Shrink(Object& object, float seconds) {
    return Clip(seconds).ScaleXY(object, {{seconds, {0, 0}, Ease::InBack}});
}

Clip SlideIn(Object& object, Vec2 from, float seconds) {
    return Clip(seconds).Offset(object, {{0, from}, {seconds, {}, Ease::OutCubic}});
}

Clip SlideOut(Object& object, Vec2 to, float seconds) {
    return Clip(seconds).Offset(object, {{0, {}}, {seconds, to, Ease::InCubic}});
}

Clip FadeIn(Object& object, float seconds) {
    return Clip(seconds).Alpha(GetOrAdd<CanvasGroup>(object), {{0, 0}, {seconds, 1}});
}

Clip FadeOut(Object& object, float seconds) {
    return Clip(seconds).Alpha(GetOrAdd<CanvasGroup>(object), {{seconds, 0}});
}

Clip Punch(Object& object, float amount) {
    return Clip(0.25f).ScaleXY(object, ThereAndBack(object.scale, object.scale * (1 + amount), 0.25f));
}

Clip Shake(Object& object, float degrees) {
    return Clip(0.4f).Rotation(
        object, {{0, 0}, {0.06f, degrees}, {0.16f, -degrees}, {0.25f, degrees / 2}, {0.33f, -degrees / 3}, {0.4f, 0}});
}

Clip Pulse(Object& object, float amount, float period) {
    return Clip(period).ScaleXY(object, ThereAndBack(object.scale, object.scale * (1 + amount), period)).Loop();
}

Clip Bob(Object& object, Vec2 reach, float period) {
    // A slow bob is drawn on whole pixels, so that it is painted again only when it has risen or sunk by one. Eased
    // in and out, it is fastest half way, at pi / 2 times its mean speed.
    if (std::numbers::pi_v<float> * reach.Length() / period < kPixelAPicture) GetOrAdd<WholePixels>(object);
    return Clip(period).Offset(object, ThereAndBack(Vec2{}, reach, period)).Loop();
}

Clip Sway(Object& object, float degrees, float period) {
    return Clip(period).Rotation(object, ThereAndBack(-degrees, degrees, period)).Loop();
}

Clip Spin(Object& object, float period) {
    return Clip(period).Rotation(object, {{0, 0}, {period, -360}}).Loop();
}

Animator& Animate(Object& object, Clip clip) {
    auto& animator = GetOrAdd<Animator>(object);
    animator.AddLayer().State("Idle", std::move(clip));
    return animator;
}

}  // namespace kit
