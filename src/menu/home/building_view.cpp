/*
 * Keeps a building on the home page in step with its state: which pieces its level shows, how full
 * its storage is, and whether a boost is running. Level and storage are pushed in by calls, while
 * the boost is polled against the wall clock twice a second. `UpdateTime` is the separate upgrade
 * countdown, started by `Show` and ended by an event of its animation.
 */
#include "menu/home/building_view.h"

#include "battle/field/scenery/shapes.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "ui/rewards/icon_flight.h"

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kBoostedSpeed = 3;
constexpr float kIconsOfFullStorage = 20;

}  // namespace

void LevelupPartController::ReDraw(int level) {
    // A level outside the list counts as hidden, so a list may stop at the last level where the
    // piece is visible.
    object().SetActive(level >= 0 && level < Count(showLevels) && showLevels[level]);
}

void BuildingLevelupNumber::SetNumber(int level) {
    // The first object stands for level 1; level 0 or one past the end hides them all.
    for (int i = 0; i < Count(numbers); ++i) numbers[i]->SetActive(i + 1 == level);
}

void LevelUpController::SetLevel(int newLevel) {
    if (newLevel == level) return;
    level = newLevel;
    DrawParts();
}

void LevelUpController::DrawParts() {
    for (const auto& part : parts) part->ReDraw(level);
}

void LevelUpController::SetCollector(int value, int max) {
    // Buildings without a storage bubble, such as the garage, have no fill.
    if (!CollectorFill) return;
    CollectorFill->max = static_cast<float>(max);
    CollectorFill->value = static_cast<float>(value);
    collectorLight->SetActive(value >= max);
}

void LevelUpController::Collect(float fraction, ResourceType resource) {
    // Even an almost empty storage sends one icon: a fraction of 0 gives 1, a half gives 11 and a
    // full storage 21.
    if (CollectorFill)
        FlyToCounter(CollectorFill->object(), resource, {.count = ToInt(fraction * kIconsOfFullStorage) + 1});
}

void LevelUpController::HideUpdateComplete() {
    object().Require<Animator>().Play("UpgradeBuilding");
}

void LevelUpController::FrameStep() {
    updateInterval -= Time::Delta();
    if (updateInterval > 0) return;
    updateInterval = kRefreshSeconds;

    if (testMode) {
        // The upper bound is at least 1, so the clamp stays valid when `MaxLevel` is 0.
        TestLevel = std::clamp(TestLevel, 0, std::max(MaxLevel, 1));
        SetLevel(TestLevel);
    }
    const Duration left = boostEndTime - Time::Wall();
    const bool boosted = left > Duration::zero();
    // Rounded up, because the last part of a second has no text.
    if (boosted && txtBoostTime) {
        txtBoostTime->text = TovLibrary::TimeSpanToText(std::chrono::ceil<std::chrono::seconds>(left));
    }
    // Acts on changes only, so animators and signs are not touched on each refresh.
    if (boosted != lastBoostEnabled) ShowBoost(boosted);
}

void LevelUpController::ShowBoost(bool boosted) {
    lastBoostEnabled = boosted;
    for (const auto& animator : boostAnimators) animator->speed = boosted ? kBoostedSpeed : 1;
    for (const auto& sign : boostObjects) sign->SetActive(boosted);
}

void UpdateTime::Show(Callback<> doneAction) {
    object().SetActive(true);
    _doneAction = std::move(doneAction);
    // The bar's animation uses the same `kSeconds`, so the text runs out as the bar becomes full.
    updateTime = Time::Wall() + FromSeconds(kSeconds);
}

void UpdateTime::FrameStep() {
    // Rounded up, because the last part of a second has no text.
    const auto left = std::chrono::ceil<std::chrono::seconds>(updateTime - Time::Wall());
    // The dashes show in the short time between the end of the count and the hide event.
    txtTimer->text = left.count() > 0 ? TovLibrary::TimeSpanToText(left) : "--";
}

void UpdateTime::_HideEvent() {
    // Hidden before the action runs, so the action finds the countdown already gone.
    object().SetActive(false);
    _doneAction();
}
