/*
 * Shows one pass step as an animated bar. Initial derives the whole state from the season's star
 * total, and the later methods change just the part that a claim or purchase touches. The claimed
 * flags are read through the pointers in the step, so the season and its rewards must outlive the
 * bar.
 */
#include "progression/pass/pass_bar.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "progression/pass/pass_rules.h"

void BattlePassBar::Initial(const PassStep& step, float width, bool lastStep, int passStars,
                            Callback<int> clickAction) {
    step_ = step;
    isLastStep = lastStep;
    _click = std::move(clickAction);
    btnBuy->onClick.Add(this, &BattlePassBar::BtnBuy_Click);
    object().sizeDelta.x = width;

    const int number = GetStepId();
    const int reached = ReachedPassStep(passStars);
    // Only the step right after the last reached one is for sale, and only once it is unlocked.
    // Testing _click hides the button where there is no action to call.
    const bool canBuy = number == reached + 1 && _click && IsUnlocked(*step.free);
    const bool claimed = IsClaimed();
    const bool ready = number <= reached && !claimed;

    txtStep->text = std::to_string(number);
    txtPrice->text = std::to_string(SharedInfo::cache.gameConfigs.SkipPassStepGemRequire);
    txtValue->text = PassProgressText(passStars);
    txtValue->object().SetActive(number == reached && !lastStep);
    // With step 4 reached, bars 1 to 3 are full, bar 4 shows the share gathered toward step 5, and
    // bar 5 is empty.
    bar->fillAmount = number == reached ? PassProgressShare(passStars) : static_cast<float>(number < reached);
    objBarBack->SetActive(!lastStep);
    objClaimed->SetActive(number <= reached && claimed);
    objReady->SetActive(ready);
    btnBuy->object().SetActive(canBuy);

    animator->SetBool("Buy", canBuy);
    animator->SetBool("Ready", ready);
    animator->SetBool("Claimed", claimed);
    animator->SetBool("Init", true);
}

bool BattlePassBar::IsClaimed() const {
    // A premium reward counts only once the season's premium pass is active; until then the free
    // one alone decides.
    return step_.free->claimed && (!step_.premium || !step_.season->PremiumActivated || step_.premium->claimed);
}

int BattlePassBar::GetStepId() const {
    return step_.free ? step_.free->id : -1;
}

void BattlePassBar::CheckClaimed() {
    animator->SetBool("Claimed", IsClaimed());
}

void BattlePassBar::ChangeValue(int value) {
    value = std::min(value, kStarsPerPassStep);
    bar->fillAmount = Ratio(value, kStarsPerPassStep);
    txtValue->text = PassProgressText(value);
}

void BattlePassBar::Complete() {
    txtValue->object().SetActive(false);
}

void BattlePassBar::ReadyForClaim() {
    animator->SetBool("Ready", true);
    txtValue->object().SetActive(!isLastStep);
    // A step that has just been bought has no stars yet toward the next one.
    txtValue->text = PassProgressText(0);
}

void BattlePassBar::ReadyForBuy() {
    animator->SetBool("Buy", true);
    txtValue->object().SetActive(false);
    txtValue->text = PassProgressText(0);
}
