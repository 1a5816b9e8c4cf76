/*
 * Compares the bar's fill with the last one seen on each frame and lets Refill set colour, light
 * and animation when it changes. Between those changes, only a low or a full bar goes on pulsing.
 */
#include "garage/deck/payload_bar.h"

#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "ui/sound/sfx_manager.h"
#include "ui/widgets/sliced_filled_image.h"

namespace {

constexpr float kLow = 0.5f;
constexpr Color kDarkRed{0.855f, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

Color Sample(const std::vector<Color>& gradient, float at) {
    // With 5 colours, a full bar gives place 4, but before stops at 3, so the blend reaches the
    // last colour without reading past it. It takes at least two colours.
    const float place = at * (Count(gradient) - 1);
    const int before = std::min(ToInt(place), Count(gradient) - 2);
    return Lerp(gradient[before], gradient[before + 1], place - before);
}

}  // namespace

void PayloadSlicedBar::Setup() {
    animator->keepStateWhenInactive = true;
    animator->SetBool("Gold", false);
    imgLight->object().SetActive(false);
}

void PayloadSlicedBar::FrameStep() {
    const float fill = Clamp01(bar->fillAmount);
    // lastF starts at -1, outside the clamped range, so the first frame always refills.
    if (fill != lastF) Refill(fill);
    if (fill > kLow && fill < 1) return;
    const float wave = 0.5f * std::sin(t);
    imgLight->color.a = Clamp01(0.5f * alpha + wave);
    if (fill <= kLow) bar->color = Lerp(kDarkRed, kRed, 0.5f + wave);
    t += Time::Delta() * speed;
}

void PayloadSlicedBar::Refill(float fill) {
    bar->color = Sample(myGradient, fill);
    imgLight->object().SetActive(fill == 1 || fill <= kLow);
    if (lastF > kLow && fill <= kLow) Light(kRed);
    if (fill == 1) {
        PlayUiSound("gearget", 1.5f);
        Light(goldLightColor);
    }
    animator->SetBool("Gold", fill == 1);
    lastF = fill;
}

void PayloadSlicedBar::Light(Color color) {
    imgLight->color = color.WithAlpha(0);
    t = 0;
}
