/*
 * Moves a displayed number towards `Value` frame by frame and redraws the text and the fill when
 * they change. `Value` is first held within its limits, then one of two motions runs: a count that
 * ends after half a second, or a glide by a fixed share per frame. The two use `lerpTime`
 * differently, as elapsed time and as that share.
 */
#include "menu/bars/counter_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"

namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kSnapDistance = 2;

template <class Kind>
void FindUnlessSet(Ref<Kind>& reference, const Object& root, std::string_view name) {
    if (reference) return;
    if (const Object* found = root.name == name ? &root : root.Find(name)) reference = found->Get<Kind>();
}

}  // namespace

void StorageBarController::SetValues(int value) {
    Value = value;
    // One short of the value, so that the next frame sees a difference and writes the text.
    displayedValue = static_cast<float>(value) - 1;
}

void StorageBarController::Launch() {
    FindUnlessSet(Bar, object(), "Bar");
    FindUnlessSet(text, object(), "Text");
    if (!text) return;
    defaultColor = text->color;
    anim = text->object().Get<Animator>();
}

void StorageBarController::FrameStep() {
    if (Value < Min) {
        Value = Min;
    } else if (checkLimit && Value > Max) {
        Value = Max;
    }
    differentBarAnimation ? Glide() : CountOn();
}

void StorageBarController::CountOn() {
    const auto goal = static_cast<float>(Value);
    if (displayedValue != goal) {
        // A finished count leaves its time at the end, so the next one starts over; a goal that
        // changes midway only gets the time left.
        if (lerpTime >= kCountSeconds) lerpTime = 0;
        lerpTime += Time::Delta();
        // Each step starts from the last shown number, so the count speeds up: 0 to 100 in steps
        // of 0.1 s gives 10, 28, 49.6 and 69.76 before it lands.
        displayedValue = lerpTime >= kCountSeconds ? goal : Lerp(displayedValue, goal, lerpTime);
        WriteText();
    }
    const float fill = FillAt(displayedValue);
    if (fill != fa || Max != oldMax) Draw(fill);
}

void StorageBarController::Glide() {
    const auto goal = static_cast<float>(Value);
    if (displayedValue != goal) {
        displayedValue = Lerp(displayedValue, goal, lerpTime);
        // A glide by shares only creeps closer to its goal, so the last stretch is jumped.
        if (std::abs(displayedValue - goal) < kSnapDistance) displayedValue = goal;
        WriteText();
    }
    if (fa != FillAt(goal) || Max != oldMax) Draw(Lerp(fa, FillAt(goal), lerpTime));
}

void StorageBarController::Draw(float fill) {
    fa = fill;
    oldMax = Max;
    if (Bar) Bar->fillAmount = fill;
    WriteText();
    if (TextBlink) Blink();
}

void StorageBarController::WriteText() {
    if (!text) return;
    const int origin = MinusMin ? Min : 0;
    const int shown = ToInt(displayedValue) - origin;
    text->text = Unlimited ? std::to_string(shown) : fmt::format("{}/{}", shown, Max - origin);
}

void StorageBarController::Blink() {
    if (!anim) return;
    const bool full = displayedValue >= static_cast<float>(Max);
    anim->SetEnabled(full);
    // The animator may stop in the middle of a blink, so the colour is put back.
    if (!full) text->color = defaultColor;
}

float StorageBarController::FillAt(float value) const {
    return Ratio(value - static_cast<float>(Min), static_cast<float>(Max - Min));
}
