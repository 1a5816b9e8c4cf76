/*
 * Carries a tank upgrade on the garage screen from the tap on the tank to its XP reward. Accepting
 * the offer sends the request, pays and starts the reveal; after that the server's answer and the
 * closing of the reveal may come in either order. Both look at `upgrade_`, so that whichever comes
 * second knows what the first one did. Levels are written through `ShowLevel`, which keeps the
 * player's records, the carousel card and the info panel in step.
 */
#include "core/protocol/client.h"
#include "garage/tanks/tank_selection.h"
#include "garage/upgrade/dialog_upgrade_tank.h"
#include "garage/upgrade/tank_reveal.h"
#include "garage/workshop/carousel.h"
#include "garage/workshop/garage_screen.h"
#include "garage/workshop/tank_card.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "tutorial/button_access.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/credits.h"
#include "ui/rewards/icon_flight.h"
#include "ui/text/text.h"

using SharedInfo::playerInfo;
using SharedInfo::resources;

namespace {

constexpr float kFlightDelay = 0.5f;

}  // namespace

void TankShopController::touch_Click() {
    if (!CheckButtonAccess::Check(AccessName::tankShopBuybtn) || TankUpdater::instance->isEnabled || IsBusy()) return;
    if (const C_PlayerTank* owned = playerInfo.FindTank(selectedTankId)) {
        ShowDialog<DialogUpgradeTank>("DialogTankUpgrade", {.OKAction = {this, &TankShopController::RequestUpgrade}})
            .Initial(selectedTankId, owned->Level);
    } else if (selectedTankId == kReferralTank) {
        Toast(msg::TankUnlocksByInviting);
    } else {
        // The tank's first level holds the XP level that unlocks it; without that record the
        // message says 1.
        const C_TankInfo* first = SharedInfo::cache.FindTank(selectedTankId, 1);
        Toast(Text(msg::TankUnlocksAtLevel, first ? first->LevelRequire : 1));
    }
}

void TankShopController::RequestUpgrade(Dialog& offer) {
    const auto& dialog = offer.object().Require<DialogUpgradeTank>();
    const C_TankInfo& target = *dialog.nextLevel;
    // When the request cannot be sent, nothing is paid and no upgrade is started.
    if (!client().RequestUpdateTank(target.Id, target.Level, false)) return Toast(msg::NoConnection);
    dialog.Pay();
    // Set before the reveal is shown, because `RevealClosed` reads it without a check.
    upgrade_ = Upgrade{target};
    TankUpdater::instance->Show(target.Id, target.Level - 1, {this, &TankShopController::RevealClosed});
}

void TankShopController::UpdateTankComplete(const TankUpdateResult& result) {
    resources.SetMetal(ToInt(result.metal));
    resources.Gem = result.gem;
    if (C_PlayerTank* owned = playerInfo.FindTank(result.tankId)) owned->UpdateResource = result.updateResource;
    ShowLevel(result.tankId, result.tankLevel);

    // An answer below the requested level is a refusal: level 4 was asked for and the answer says
    // 3. `ShowLevel` above has already put the card back to 3 in that case.
    if (!upgrade_ || result.tankId != upgrade_->target.Id || result.tankLevel >= upgrade_->target.Level) return;
    upgrade_->refused = true;
    // `xpBefore` is set only if the reveal closed first and gave the reward. Emptying it keeps a
    // repeated answer from doing this twice.
    if (upgrade_->xpBefore) TakeServerTotalOnLanding(ResourceType::Experience, *std::exchange(upgrade_->xpBefore, {}));
}

void TankShopController::RevealClosed() {
    if (upgrade_->refused) return;
    // Read before the reward is credited below, so that a late refusal still has the old total.
    upgrade_->xpBefore = resources.XP.Get();
    Invoke("FlyXP", kFlightDelay,
           [this] { FlyToCounter(xpParticleStartLocation, ResourceType::Experience, {.eachDelay = 0.1f}); });
    OwedReward(ResourceType::Experience, upgrade_->target.EarnXP).CreditOnLanding();
    ShowLevel(upgrade_->target.Id, upgrade_->target.Level);
}

void TankShopController::ShowLevel(int tankId, int level) {
    if (C_PlayerTank* owned = playerInfo.FindTank(tankId)) {
        // The level goes into the record first, since `SelectInProfile` is handed that record.
        owned->Level = level;
        if (tankId == SharedInfo::profileData.SelectedTankId) SelectInProfile(*owned);
    }
    snapScroll->UpgradeTank(tankId, level);
    if (tankId == selectedTankId) DisplayTankInfo(tankId, level);
}
