/*
 * Starts icon flights one after another, each sent by a delayed call to `move`.
 */
#include "menu/bars/coin_motion.h"

#include "ui/rewards/icon_flight.h"

namespace {

constexpr float kUsualGap = 1.f / 25;
constexpr float kQuickGap = 1.f / 50;

}  // namespace

void CoinMotion::Collect(int count) {
    Collect(kUsualGap, count);
}

void CoinMotion::Collect(float eachDelay, int count) {
    // Five icons with a gap of 0.04 leave at 0, 0.04, 0.08, 0.12 and 0.16.
    for (int i = 0; i < count; ++i) Invoke("move", static_cast<float>(i) * eachDelay, &CoinMotion::move);
}

Sequence CoinMotion::Collect(int count, float delay) {
    co_await Seconds(delay);
    Collect(count);
}

void CoinMotion::CollectToRectTransform(int count, Ref<Object> target) {
    UItarget = std::move(target);
    // This stays on, so later `Collect` calls also start from `startRect`.
    StartTargetIsTectTransform = true;
    Collect(kQuickGap, count);
}

void CoinMotion::move() {
    // The target is looked up at each departure; without one, that icon is skipped.
    if (!UItarget) return;
    const Ref<Object>& from = StartTargetIsTectTransform ? startRect : start;
    SendIcon(Instantiate(icon, (from ? *from : object()).Position()), UItarget->Position(),
             {startTelorence, endTelorence, duration, pathType, easeType});
}
