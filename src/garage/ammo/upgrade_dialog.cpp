/*
 * Runs the upgrade of one ammo from tap to reward. A tap checks the metal, asks for gems if some
 * is missing, then repeats the request each second until an answer ends it. A higher level in the
 * answer starts the reveal, and the experience is credited when that closes. During the tutorial's
 * upgrade step a fixed answer replaces the server's, and the dialog stays locked until the server
 * confirms the step.
 */
#include "garage/ammo/upgrade_dialog.h"

#include <fmt/format.h>

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/ammo/ammo_look.h"
#include "garage/ammo/upgrade_reveal.h"
#include "garage/deck/deck_screen.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "shop/orders/dialog_accept_buy.h"
#include "shop/orders/prices.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/rewards/icon_flight.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kTapInterval = 0.5f;
constexpr float kReportPeriod = 0.37f;
constexpr int kDone = 0;
constexpr Color kShortColor{1, 0, 0, 1};

// The tutorial's upgrade is played on the device; the server books it when the step is reported.
constexpr AmmoUpdateResult kLessonResult{.xp = 3, .ammoId = 12, .level = 2, .gem = 0, .metal = 580, .state = kDone};

bool InLesson() {
    return TutorialManager::StepNumber() == step::AmmoUpgrade;
}

}  // namespace

void DialogBuyAmmo::Initial(int level, bool disableUpgradeBtn, int id) {
    // Backdated by one interval so that the first tap is not taken for a double tap.
    lastClickTime = Time::Now() - kTapInterval;
    ammoId = id;
    locked_ = disableUpgradeBtn;
    if (const GameBullet* row = SharedInfo::cache.GetBullet(id)) bulletInfo = *row;
    client().updateAmmoComplete.Bind(this, &DialogBuyAmmo::UpdateAmmoComplete);
    btnUpgrade->onClick.Add(this, &DialogBuyAmmo::btnUpgrade_Click);

    for (const auto& image : imgElements) image->sprite = ElementPicture(bulletInfo.elementType);
    imgIcon->sprite = AmmoPicture(id);
    Border->sprite = AmmoFrame(bulletInfo.type);
    imgHeader->sprite = kit::Surface("frame", AmmoTone(bulletInfo.type));
    txtBulletName->text = MessaageManager::GetBulletName(id);
    txtComments->text = MessaageManager::GetBulletDiscription(id);
    // An ammo passed in with level 0 is shown, and priced, as level 1.
    ChangeAmmoLevel(std::max(level, 1));
}

void DialogBuyAmmo::ChangeAmmoLevel(int level) {
    ammoLevel = level;
    txtAmmoLevel->text = ::Text(msg::LevelNumber, level);
    // Must follow the line above: at the top level this call replaces the number with the text for
    // the maximum.
    CheckUpgradeResources();
    ShowDamage();
}

void DialogBuyAmmo::CheckUpgradeResources() {
    // A null price means that there is no further level; the button is then hidden, which
    // btnUpgrade_Click relies on when it reads the price.
    const AmmoUpdateRequire* price = bulletInfo.GetUpdateRequires(ammoLevel);
    btnUpgrade->object().SetActive(price && !locked_);
    // Missing cards block the button, but missing metal just turns its price red, because gems can
    // cover it.
    btnUpgrade->interactable = price && OwnedCards(ammoId) >= price->ResourceRequire;
    upgradeBar->object().SetActive(price != nullptr);
    experienceRow->SetActive(price != nullptr);
    objMaxLevel->SetActive(!price);
    txtMaxLevel->object().SetActive(!price);
    if (!price) {
        txtAmmoLevel->text = ::Text(msg::MaxLevel);
        txtAmmoLevel->color = kTopLevelColor;
        return;
    }
    upgradeBar->Initialize(OwnedCards(ammoId), price->ResourceRequire);
    txtXP->text = std::to_string(price->XP);
    txtUpgradeMetal->text = std::to_string(price->Metal);
    txtUpgradeMetal->color = SharedInfo::resources.Metal() < price->Metal ? kShortColor : palette::White;
}

void DialogBuyAmmo::ShowDamage() {
    const int now = bulletInfo.DamageAt(ammoLevel);
    txtDamage->text = txtDamage2->text = std::to_string(now);
    // The gain is shown if the level has a price and the value table also holds a row for the next
    // level. With damage 50 now and 58 next, txtDamage reads "50+8", the 8 in green, while
    // txtDamage2 keeps the plain 50.
    const bool grows = bulletInfo.GetUpdateRequires(ammoLevel) &&
                       FindBy(SharedInfo::cache.updateAmmoValues, &UpdateAmmoValue::Level, ammoLevel + 1);
    if (grows)
        txtDamage->text = fmt::format("{}+<color=#00ff00>{}</color>", now, bulletInfo.DamageAt(ammoLevel + 1) - now);
}

void DialogBuyAmmo::btnUpgrade_Click() {
    if (Time::Now() - lastClickTime < kTapInterval || CardUpdaterController::instance->IsShowing()) return;
    // While the finished tutorial step is still being reported, a tap must not start another
    // upgrade.
    if (IsInvoking("NextTuturialStep75")) return;
    lastClickTime = Time::Now();
    if (InLesson()) PreventExit = true;
    const int gems = SharedInfo::resources.GemsToCover(bulletInfo.GetUpdateRequires(ammoLevel)->Metal);
    gems == 0 ? OrderUpgrade() : OfferGems(gems);
}

void DialogBuyAmmo::OfferGems(int gems) {
    if (!CheckWalletOrAdvise(ResourceType::Gem, gems)) return;
    AskToSpend(::Text(msg::ConfirmGemsForMetal), ResourceType::Gem, gems, {this, &DialogBuyAmmo::OrderUpgrade});
}

void DialogBuyAmmo::OrderUpgrade() {
    // Stays disabled until CheckUpgradeResources runs again, so that no second order starts while
    // this one repeats.
    btnUpgrade->interactable = false;
    InvokeRepeating("CheckAmmoUpdate", 0, 1, &DialogBuyAmmo::CheckAmmoUpdate);
}

void DialogBuyAmmo::CheckAmmoUpdate() {
    if (InLesson()) {
        // Answers within the same call, so the repetition is cancelled on its first run.
        UpdateAmmoComplete(kLessonResult);
    } else {
        client().UpdateAmmo(ammoId, ammoLevel);
    }
}

void DialogBuyAmmo::UpdateAmmoComplete(const AmmoUpdateResult& answer) {
    // The balances are optional: an absent one leaves the wallet alone, while a present zero is
    // written.
    if (answer.metal) SharedInfo::resources.SetMetal(*answer.metal);
    if (answer.gem) SharedInfo::resources.Gem = *answer.gem;
    // A successful answer about another ammo leaves the repetition running, since this dialog's
    // own order is still open.
    if (answer.ammoId == ammoId || answer.state != kDone) CancelInvoke("CheckAmmoUpdate");
    // When the answer to the upgrade itself was lost, the repeat is refused, but names the new level.
    if (answer.ammoId == ammoId && answer.level > ammoLevel) {
        Celebrate(answer);
    } else {
        CheckUpgradeResources();
    }
}

void DialogBuyAmmo::Celebrate(const AmmoUpdateResult& answer) {
    if (C_PlayerAmmo* owned = SharedInfo::playerInfo.FindAmmo(ammoId)) {
        owned->Level = answer.level;
        owned->ResourceCount = answer.cardCount;
    }
    PreventExit = true;  // the experience is paid out when the reveal closes
    // The button has been pressed: its finger must not hover over the reveal.
    if (TutorialManager::IsAt(moment::PointAtUpgrade)) TutorialManager::NextSubStep();
    // Held back until the reveal closes, so that the counter changes as the icons fly; without a
    // value in the answer the present experience is kept.
    const int xp = answer.xp.value_or(SharedInfo::resources.XP.Get());
    CardUpdaterController::instance->Show(ammoId, answer.level, {this, [this, xp] { RevealClosed(xp); }});
    ChangeAmmoLevel(answer.level);
    if (SelectBullet::instance) SelectBullet::instance->ChangeAmmoLevel(ammoId, answer.level);
    Upgraded();
}

void DialogBuyAmmo::RevealClosed(int xp) {
    FlyToCounter(xpIcon->object(), ResourceType::Experience, {.count = 5, .eachDelay = 0.1f});
    SharedInfo::resources.XP = xp;
    PreventExit = InLesson();
    if (InLesson()) InvokeRepeating("NextTuturialStep75", 0, kReportPeriod, &DialogBuyAmmo::NextTuturialStep75);
    CheckUpgradeResources();
    // Restarts the tap interval, so a quick further tap after the reveal does not order the next
    // level.
    lastClickTime = Time::Now();
}

void DialogBuyAmmo::NextTuturialStep75() {
    // Bound again on each repetition, so the handler is in place before the report goes out.
    client().nextTutorialStepComplete.Bind(this, &DialogBuyAmmo::nextTutorialStepComplete);
    client().NextTutorialStep(step::AmmoUpgrade);
}

void DialogBuyAmmo::nextTutorialStepComplete(int newStep) {
    // Reports repeat every 0.37 s, so several answers may arrive; the first one that counts moves
    // the tutorial on, and later ones stop here.
    if (!InLesson() || newStep <= step::AmmoUpgrade) return;  // the late answer to an earlier report
    CancelInvoke("NextTuturialStep75");
    TutorialManager::SetStep(moment::LastBattleButton);
    PreventExit = false;
    Close();  // the finger now points at the start button behind it
}
