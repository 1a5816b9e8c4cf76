/*
 * Fills the upgrade dialog for one tank and leads the player from the button to an agreed price.
 * `Initial` looks up the next level, on which the rest depends: without it the offer is hidden and
 * a click does nothing. A click checks cards, then metal, and may ask for gems to cover missing
 * metal; `Confirm` notes the gems agreed and sets off the OK action. `Pay` later takes exactly
 * that from the wallet.
 */
#include "garage/upgrade/dialog_upgrade_tank.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/upgrade/catch_up_discount.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "msg/garage.h"
#include "net/player_terms.h"
#include "shop/orders/dialog_accept_buy.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/kit/theme.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

constexpr float kRaisedPrice = 12;  // leaves room for the old price

}  // namespace

void DialogUpgradeTank::Initial(int tankId, int tankLevel) {
    TankId = tankId;
    TankLevel = tankLevel;
    // The next level needs an exact row, since its absence marks the highest level, while the
    // current one makes do with the nearest. This lookup comes first because `ShowTank` hands
    // `nextLevel` to the bars.
    if (const C_TankInfo* next = SharedInfo::cache.FindTank(tankId, tankLevel + 1)) nextLevel = *next;
    if (const C_TankInfo* row = SharedInfo::cache.NearestTank(tankId, tankLevel)) ShowTank(*row);

    Caption->text = _Caption = MessaageManager::GetTankName(tankId);
    imgIcon->sprite = TankPicture(tankId);
    txtTankLevel->text = ::Text(msg::TankLevelNumber, tankLevel);
    for (Object* offered : {&upgradeBar->object(), &OkButton->object(), objReward.get()}) {
        offered->SetActive(nextLevel.has_value());
    }
    objMaxLevel->SetActive(!nextLevel);
    objDiscount->SetActive(nextLevel && Multiplier() < 1);
    if (nextLevel) ShowOffer();
}

void DialogUpgradeTank::ShowTank(const C_TankInfo& row) {
    txtPayload->text = std::to_string(row.Payload);
    txtDeck->text = std::to_string(row.DeckCount.Get());
    txtTankType->text = MessaageManager::GetTankType(row.tankType);
    bars.Show(row, nextLevel ? &*nextLevel : nullptr);
}

// Needs `nextLevel` to be set, as does `GetMetalRequire`.
void DialogUpgradeTank::ShowOffer() {
    const int price = GetMetalRequire();
    // Compares the prices themselves, so the old price appears only when it differs from the new
    // one. With 1000 reduced to 800, both are shown and the new price is raised to make room.
    const bool reduced = price != nextLevel->MetalRequire;
    upgradeBar->Initialize(static_cast<float>(Cards()), static_cast<float>(nextLevel->ResourceRequire));
    txtXP->text = std::to_string(nextLevel->EarnXP);
    txtDiscount->text = ::Text(msg::TankDiscount, terms::DiscountPercent(Multiplier()));
    txtmpVAlueOld->text = std::to_string(nextLevel->MetalRequire);
    txtmpVAlueOld->object().SetActive(reduced);
    txtmpvalue->text = std::to_string(price);
    // Red warns that metal alone will not do; the upgrade may still be possible with gems.
    txtmpvalue->color = SharedInfo::resources.Metal() < price ? palette::Red : palette::White;
    txtmpvalue->object().anchoredPosition.y = reduced ? kRaisedPrice : 0;
}

void DialogUpgradeTank::Launch() {
    OkButton->onClick.Add(this, &DialogUpgradeTank::Upgrade_Click);
    btnDiscountInfo->onClick.Add(this, [this] {
        ShowDialog("DialogBoxTankUpgradeDiscount", {.defaultPosition = btnDiscountInfo->object().Position()});
    });
}

// Goes by the tank's current level, not the one being bought, and is worked out afresh on each
// call from the tanks owned at that moment.
float DialogUpgradeTank::Multiplier() const {
    return GetPriceMultiplier(SharedInfo::playerInfo.PlayerTanks, TankLevel, SharedInfo::cache.gameConfigs);
}

int DialogUpgradeTank::GetMetalRequire() const {
    return terms::DiscountedPrice(nextLevel->MetalRequire, Multiplier());
}

// A tank the player does not own counts as having no cards.
int DialogUpgradeTank::Cards() const {
    const C_PlayerTank* owned = SharedInfo::playerInfo.FindTank(TankId);
    return owned ? owned->UpdateResource : 0;
}

void DialogUpgradeTank::Upgrade_Click() {
    if (!nextLevel) return;
    // Cards cannot be made up with gems, so they are checked before any price is discussed.
    if (Cards() < nextLevel->ResourceRequire) return Toast(msg::NotEnoughTankCards);

    // Zero means that the metal suffices and no question is needed. Otherwise the player is asked
    // only if the gems are there, and the number shown is the one captured for `Confirm`.
    const int gems = SharedInfo::resources.GemsToCover(GetMetalRequire());
    if (gems == 0) {
        Confirm(0);
    } else if (SharedInfo::resources.Gem.Get() < gems) {
        Toast(msg::NotEnoughResources);
        parentDialogManager->Show("DialogNotEnoughtResources");
    } else {
        AskToSpend(::Text(msg::ConfirmGemsForMetal), ResourceType::Gem, gems, {this, [this, gems] { Confirm(gems); }});
    }
}

void DialogUpgradeTank::Confirm(int gems) {
    // Must be set before the OK action, because `Pay` reads it. Storing 0 also clears the gems of
    // an earlier attempt.
    gemsAgreed_ = gems;
    OkButton_Click();
}

// Any agreed gems mean that the metal fell short, so all of it goes. For a price of 800, a wallet
// of 1000 metal keeps 200 and its gems; one of 500 metal drops to 0 and loses the agreed gems too.
void DialogUpgradeTank::Pay() const {
    Resource& wallet = SharedInfo::resources;
    wallet.SetMetal(gemsAgreed_ > 0 ? 0 : wallet.Metal() - GetMetalRequire());
    wallet.Gem = wallet.Gem.Get() - gemsAgreed_;
}
