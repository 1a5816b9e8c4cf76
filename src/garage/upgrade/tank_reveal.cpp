/*
 * Runs the celebration of a tank's new level, with the animator's clips setting the pace. `Show`
 * fills in the texts, the tank and the counters, and starts the clip. The clip moves the fill
 * values, which `LateFrameStep` turns into numbers and bar lengths, and its events let taps
 * through, cue the tank and finally call `Close`. Taps skip ahead first and dismiss the screen
 * once the show has ended.
 */
#include "garage/upgrade/tank_reveal.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/scene/sole_instance.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/skins/skin_showcase.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kTicks = 5;

// Falls back to the record's defaults when the catalogue has no row for the tank.
C_TankInfo RowOf(int tankId, int level) {
    const C_TankInfo* row = SharedInfo::cache.NearestTank(tankId, level);
    return row ? *row : C_TankInfo{};
}

}  // namespace

// From 500 to 560 the gain is 60: at a `fill` of 0.5 the gain reads 30, and at a `totalFill` of
// 0.5 the sum reads 530.
void FigureCounter::Begin(int value, int nextValue) {
    value_ = value;
    gain_ = static_cast<float>(nextValue - value);
    fill = totalFill = 0;
    // Two separate copies, since gain and sum are counted up by different fills and each ticks at
    // its own pace.
    ticker_ = totalTicker_ =
        BeepOnChange(static_cast<float>(value), static_cast<float>(nextValue), kTicks, "fuix_(23)");
    txtValue->text = std::to_string(value);
}

void FigureCounter::LateFrameStep() {
    // There is nothing to count before the first `Begin`.
    if (!ticker_) return;
    txtPlus->text = std::to_string(ToInt(Gain(fill)));
    txtSum->text = std::to_string(value_ + ToInt(Gain(totalFill)));
    ticker_->ChangeValue(static_cast<float>(value_) + Gain(fill));
    totalTicker_->ChangeValue(static_cast<float>(value_) + Gain(totalFill));
}

void TankUpdater::Setup() {
    // A second instance stops here, without wiring its button.
    if (!BecomeSoleInstance(*this)) return;
    btnBackGround->onClick.Add(this, &TankUpdater::Click);
    animator->object().SetActive(false);
}

void TankUpdater::Show(int tankId, int levelBefore, Callback<> onClose) {
    // Taps stay blocked until the clip's event calls `EnableClick`.
    clickEnabled = false;
    CloseAction = std::move(onClose);
    txtTankName->text = MessaageManager::GetTankName(tankId);
    txtTankLevel->text = Text(msg::LevelNumber, levelBefore);
    txtNextTankLevel->text = Text(msg::LevelNumber, levelBefore + 1);

    animator->object().SetActive(true);
    // Clears a leftover "Hide" that could otherwise end the new show early.
    animator->ResetTrigger("Hide");
    animator->SetTrigger("Show");

    const C_PlayerTank* owned = SharedInfo::playerInfo.FindTank(tankId);
    // The tank is shown as it is after the upgrade, in the skin it wears; without an owned record
    // it appears plain.
    tankObject = ShowcaseTank(*tankInstantiateLocation, tankId, owned ? owned->selectedSkin : "", levelBefore + 1);
    if (tankObject) tankObject->Require<Animator>().SetBool("IsUpgrade", true);

    const C_TankInfo before = RowOf(tankId, levelBefore);
    const C_TankInfo after = RowOf(tankId, levelBefore + 1);
    health->Begin(before.MaxHealth, after.MaxHealth);
    damage->Begin(before.Damage, after.Damage);
    power->Begin(before.Degree.Get(), after.Degree.Get());
    resourceBar->Max = static_cast<float>(after.ResourceRequire);
    isEnabled = true;
}

void TankUpdater::LateFrameStep() {
    // With 40 cards required and `resBarFill` at 0.5, the bar stands at 20.
    if (isEnabled) resourceBar->Value = Lerp(0.f, resourceBar->Max, resBarFill);
}

void TankUpdater::Click() {
    if (!clickEnabled) return;
    if (animator->NormalisedTime() < 1) {
        // Taps remain enabled after the jump, so the next one can dismiss the screen. In the other
        // branch they are switched off, so "Hide" is triggered once.
        animator->Play("Show", 1);
    } else {
        clickEnabled = false;
        animator->SetTrigger("Hide");
    }
}

void TankUpdater::CueTank(std::string_view trigger) const {
    if (tankObject) tankObject->Require<Animator>().SetTrigger(trigger);
}

void TankUpdater::Close() {
    // The caller's action runs while the screen and its tank are still there. Clearing the
    // location afterwards leaves it empty for the next show.
    CloseAction();
    isEnabled = false;
    animator->object().SetActive(false);
    tankInstantiateLocation->DestroyChildren();
}
