/*
 * Moves the content by its anchored position, within the range that Limits works out. Drag places
 * it relative to where it was grabbed, while LateFrameStep measures the speed of the drag and,
 * once it is let go, hands over to Coast. Overshoot tells how far a position lies outside the
 * range, and is zero for an unbounded view, so the same code serves both kinds.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestSpeed = 4;
constexpr float kSpringRate = 14;
constexpr float kStretchShare = 0.35f;
constexpr float kWheelStep = 70;

}  // namespace

// The current position cancels out, so scrolling does not shift the limits. A window from -50 to
// 50 over content 300 wide, centred on its pivot at position 0, gives -100 to 100. For content
// smaller than the window both limits coincide.
Rect ScrollView::Limits() const {
    const Rect view = object().LocalRect();
    const Rect extent = content->LocalMatrix().Bounds(content->LocalRect());
    // Content smaller than the window rests where its pivot says.
    const Vec2 lack = view.Size() - extent.Size();
    const Vec2 padding{std::max(lack.x, 0.f), std::max(lack.y, 0.f)};
    const Vec2 min = extent.min - padding * content->pivot;
    const Vec2 max = min + extent.Size() + padding;
    return {content->anchoredPosition + view.max - max, content->anchoredPosition + view.min - min};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (!bounded) return {};
    const Rect limits = Limits();
    // Not std::clamp, which needs ordered bounds: rounding can leave coinciding limits slightly
    // crossed.
    const Vec2 inside{std::min(std::max(position.x, limits.min.x), limits.max.x),
                      std::min(std::max(position.y, limits.min.y), limits.max.y)};
    return (position - inside) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // Counted from the upper limit, where the left or bottom end is in view. With limits of -100
    // and 100, position 50 gives 50 / 200 = 0.25.
    const Vec2 travelled = limits.max - content->anchoredPosition;
    const auto share = [](float part, float range) { return range > 0.01f ? part / range : 0; };
    return {share(travelled.x, limits.Size().x), share(travelled.y, limits.Size().y)};
}

void ScrollView::SetHorizontalPosition(float position) {
    const Rect limits = Limits();
    content->anchoredPosition.x = Lerp(limits.max.x, limits.min.x, position);
    velocity.x = 0;
}

void ScrollView::SetVerticalPosition(float position) {
    const Rect limits = Limits();
    content->anchoredPosition.y = Lerp(limits.max.y, limits.min.y, position);
    velocity.y = 0;
}

void ScrollView::Reveal(const Object& item) {
    const Rect view = object().LocalRect();
    const Rect place = object().WorldMatrix().Inverse().Bounds(item.WorldRect());
    // An item from 90 to 130 in a window from 0 to 100 sticks out by 30 at the high end, so the
    // content moves by -30.
    const auto shift = [](float tooLow, float tooHigh) { return std::max(tooLow, 0.f) - std::max(tooHigh, 0.f); };
    content->anchoredPosition += Axes() * Vec2{shift(view.min.x - place.min.x, place.max.x - view.max.x),
                                               shift(view.min.y - place.min.y, place.max.y - view.max.y)};
    content->anchoredPosition -= Overshoot(content->anchoredPosition);
    StopMovement();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An equal way counts as vertical. Refusing a direction lets the search go on to a view
    // further up.
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    dragging_ = true;
    grabbedAt_ = event.position;
    positionAtGrab_ = content->anchoredPosition;
    onDragBegan();
}

void ScrollView::Drag(const PointerEvent& event) {
    const Vec2 pull = object().WorldMatrix().Inverse().Direction(event.position - grabbedAt_);
    const Vec2 wanted = positionAtGrab_ + pull * Axes();
    // Worked out from the grab each time, so the resistance does not build up. An elastic view
    // pulled 100 past its end shows 35; a hard one shows none.
    content->anchoredPosition = wanted - Overshoot(wanted) * (elastic ? 1 - kStretchShare : 1);
}

void ScrollView::EndDrag(const PointerEvent&) {
    dragging_ = false;
    onDragEnded();
}

bool ScrollView::WheelTurned(float notches) {
    if (!bounded) return false;
    content->anchoredPosition += (vertical ? Vec2{0, -notches} : Vec2{notches, 0}) * kWheelStep;
    content->anchoredPosition -= Overshoot(content->anchoredPosition);
    StopMovement();
    return true;
}

void ScrollView::LateFrameStep() {
    const float delta = Time::UnscaledDelta();
    if (dragging_) {
        // Blends in the speed of this frame, so that one uneven frame does not decide the fling.
        velocity = Lerp(velocity, (content->anchoredPosition - lastPosition_) / delta, delta * 20);
    } else {
        Coast();
    }
    if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition) onScrolled();
}

void ScrollView::Coast() {
    const float delta = Time::UnscaledDelta();
    // Clamped so that a long frame cannot spring past the limit.
    const float spring = Clamp01(kSpringRate * delta);
    velocity *= std::pow(kSpeedKeptPerSecond, delta);
    if (!inertia || velocity.Length() < kRestSpeed) StopMovement();
    content->anchoredPosition += velocity * Axes() * delta;

    const Vec2 overshoot = Overshoot(content->anchoredPosition);
    if (overshoot.Length() < 0.01f) return;
    // The last half unit is closed at once, as is the whole overshoot of a view that is not
    // elastic.
    const bool springs = elastic && overshoot.Length() > 0.5f;
    content->anchoredPosition -= overshoot * (springs ? spring : 1);
    velocity *= springs ? Clamp01(1 - 2 * spring) : 0;
}

void ScrollView::Disabled() {
    // A handler that is not running gets no EndDrag, so the drag has to be dropped here.
    dragging_ = false;
    StopMovement();
}
