/*
 * Drives the level-up reveal: Show fills in the old and new figures and starts the clip,
 * LateFrameStep turns the clip's fills into numbers, and a tap first skips ahead, then closes. The
 * caller's callback runs once the closing fade is over and the object is hidden.
 */
#include "garage/ammo/upgrade_reveal.h"

#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kTicks = 5;
constexpr float kSkipTo = 0.9f;
constexpr float kClosingSeconds = 1;

}  // namespace

void CardUpdaterController::Setup() {
    btnBackGround->onClick.Add(this, &CardUpdaterController::btnBackground_Click);
}

void CardUpdaterController::Show(int ammoId, int newLevel, Callback<> complete) {
    const GameBullet* ammo = SharedInfo::cache.GetBullet(ammoId);
    if (!ammo) return;
    onComplete = std::move(complete);
    initialized = true;
    skiped = false;
    // A close still pending from an earlier reveal would hide this one and run its callback too
    // early.
    CancelInvoke("close");

    const AmmoUpdateRequire* next = ammo->GetUpdateRequires(newLevel);
    resourceRequire = next ? next->ResourceRequire : 0;
    // Show expects the level already reached, so the old figures are those of the level below it.
    thisLevelDamage = ammo->DamageAt(newLevel - 1);
    nextLevelDamage = ammo->DamageAt(newLevel);
    bocDamagePlus.emplace(thisLevelDamage, nextLevelDamage, kTicks, "fuix_(23)");
    // A copy, so the gain and the total each keep their own count of ticks.
    bocDamageTotal = bocDamagePlus;
    damageFill = totalFill = 0;

    border->sprite = AmmoFrame(ammo->type);
    imgAmmoIcon->sprite = AmmoPicture(ammoId);
    txtAmmoName->text = MessaageManager::GetBulletName(ammoId);
    txtAmmoLevel->text = txtMeshThisLevel->text = Text(msg::LevelNumber, newLevel - 1);
    txtAmmoNextLevel->text = txtMeshNextLevel->text = Text(msg::LevelNumber, newLevel);
    txtDamage1->text = txtMeshThisLevelDamage->text = std::to_string(thisLevelDamage);
    txtMeshNextLevelDamage->text = std::to_string(nextLevelDamage);
    btnBackGround->interactable = false;
    object().SetActive(true);
    animator->Play("Show");
}

bool CardUpdaterController::IsShowing() const {
    return object().IsActive();
}

void CardUpdaterController::EnabledClick() {
    btnBackGround->interactable = true;
}

void CardUpdaterController::LateFrameStep() {
    upgradeBar->Max = resourceRequire;
    upgradeBar->Value = resourceRequire * barFill;
    // From 50 to 58 damage, a fill of 0.5 counts to 54, so the gain reads 4.
    txtDamage2->text = std::to_string(CountedDamage(damageFill, *bocDamagePlus) - thisLevelDamage);
    // Without this test the total would show the old damage, not 0, before its count begins.
    txtDamage3->text = std::to_string(totalFill > 0 ? CountedDamage(totalFill, *bocDamageTotal) : 0);
}

int CardUpdaterController::CountedDamage(float fill, BeepOnChange& ticks) const {
    const float damage = Lerp<float>(thisLevelDamage, nextLevelDamage, fill);
    // No ticks at either end, so a resting count is silent, and so is one that a skip has taken
    // straight to 1.
    if (fill > 0 && fill < 1) ticks.ChangeValue(damage);
    return ToInt(damage);
}

void CardUpdaterController::btnBackground_Click() {
    if (!initialized) return;
    // The first early tap jumps to 90 percent of the clip; a second tap, or a first one after that
    // point, closes the reveal.
    if (!skiped && animator->NormalisedTime() < kSkipTo) {
        skiped = true;
        animator->Play("Show", kSkipTo);
        return;
    }
    animator->SetTrigger("End");
    Invoke("close", kClosingSeconds, &CardUpdaterController::close);
    // Further taps during the closing second are ignored, so the close is not scheduled again.
    initialized = false;
}

void CardUpdaterController::close() {
    object().SetActive(false);
    onComplete();
}
