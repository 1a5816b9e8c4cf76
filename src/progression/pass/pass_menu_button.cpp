/*
 * Shows the state of the pass on its menu button: the stars toward the next step, the number of
 * waiting rewards and, once the pass has ended, a countdown. The data comes from the shared cache,
 * which also keeps what was shown last. From that, Animate can count up from the old stars, while
 * Refresh jumps straight to the present state.
 */
#include "progression/pass/pass_menu_button.h"

#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "progression/pass/pass_rules.h"

namespace {

constexpr int kCountUpTicks = 20;
constexpr float kTickSeconds = 0.05f;
constexpr float kRestSeconds = 0.5f;

cacheBattlePassInfo& Known() {
    return SharedInfo::cache.CacheBattlePass;
}

int WaitingRewards() {
    return CountReachedRewards(Known().currentPass, Known().currentPassStars) +
           CountReachedRewards(Known().prevPass, Known().prevPassStars);
}

}  // namespace

void BattlePassMenuButton::Setup() {
    if (!instance) instance = this;
    animator->keepStateWhenInactive = true;
}

void BattlePassMenuButton::Refresh() {
    ShowCount(WaitingRewards());
    Known().lastStars = Known().currentPassStars;
    UpdateBar(Known().lastStars);
    ShowEnded();
}

void BattlePassMenuButton::Animate() {
    // When the component is not running, the final state is set at once instead of through a
    // sequence.
    if (!IsRunning()) return Refresh();
    if (Known().lastStars == Known().currentPassStars) return ShowCount(WaitingRewards());
    Start(CountUp(Known().lastStars, Known().currentPassStars, WaitingRewards()));
}

// The old reward count stays up while the bar climbs for 20 x 0.05 = 1 second; going from 0 to 40
// stars, tick 10 passes 20 to UpdateBar. lastStars moves on only after the climb.
Sequence BattlePassMenuButton::CountUp(int oldStars, int newStars, int newCount) {
    countingUp_ = true;
    ShowCount(Known().lastNotClaimedRewards);
    for (int tick = 1; tick <= kCountUpTicks; ++tick) {
        co_await Seconds(kTickSeconds);
        UpdateBar(ToInt(Lerp<float>(oldStars, newStars, Ratio(tick, kCountUpTicks))));
    }
    ShowCount(newCount);
    Known().lastStars = newStars;
    co_await Seconds(kRestSeconds);
    ShowEnded();
    countingUp_ = false;
}

// Leaving the page ends the count, which must not stay half way.
void BattlePassMenuButton::Disabled() {
    // The exchange clears the flag as it reads it, so one broken count leads to one Refresh.
    if (std::exchange(countingUp_, false)) Invoke("Refresh", 0, &BattlePassMenuButton::Refresh);
}

void BattlePassMenuButton::UpdateBar(int stars) {
    bar->fillAmount = PassProgressShare(stars);
    txtBarValue->text = PassProgressText(stars);
}

void BattlePassMenuButton::ShowCount(int count) {
    txtNotificationCount->text = std::to_string(count);
    animator->SetBool("Ready", count > 0);
    Known().lastNotClaimedRewards = count;
}

void BattlePassMenuButton::ShowEnded() {
    const auto endDate = PassEndedUntil(Known().currentPass, Known().currentPassStars, Known().nextSeasonDateTime);
    // No date means that the bar stays in view and FrameStep has nothing to do.
    updateTime = endDate.has_value();
    animator->SetBool("IsEnded", updateTime);
    if (!endDate) return;
    timer = *endDate;
    ShowTimeLeft();
}

void BattlePassMenuButton::ShowTimeLeft() {
    txtUnlockTime->text = TovLibrary::TimeSpanToTextFullAbbreviate(timer - Time::Wall());
}

void BattlePassMenuButton::FrameStep() {
    if (!updateTime) return;
    t -= Time::Delta();
    if (t > 0) return;
    // The text is renewed once per maxT and not on every frame; ShowEnded writes the first one
    // itself.
    t = maxT;
    ShowTimeLeft();
}
