/*
 * Draws one tank card from three sources: the cached level records, the player's owned tanks and
 * the XP level in the profile. The public methods set `TankId` and `TankLevel` and then go through
 * `Draw`, which looks up the record of the next level and derives the lock, the discount and the
 * upgrade bar from it. No next record means that the tank is at its top level.
 */
#include "garage/workshop/tank_card.h"

#include "core/state/shared_info.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "garage/upgrade/catch_up_discount.h"
#include "menu/bars/progress_bars.h"
#include "msg/common.h"
#include "net/player_terms.h"
#include "ui/pictures.h"
#include "ui/text/percent.h"
#include "ui/text/text.h"

using SharedInfo::cache;
using SharedInfo::playerInfo;
using SharedInfo::profileData;

void NewTankButton::Initial(int tankId, int level) {
    TankId = tankId;
    // A tank that is not owned comes as level 0: it is priced as level 1, while `Draw` still gets
    // 0 to show.
    TankLevel = std::max(level, 1);
    imgIcon->sprite = TankPicture(tankId);
    // The profile's XP is only as new as the last visit to the main menu; the wallet has what was earned since.
    profileData.XPLevel = cache.biuldingLevels.XPLevelOf(std::max(profileData.XP, SharedInfo::resources.XP.Get()));
    Draw(level, level == 0);
}

void NewTankButton::ReDraw() {
    // Once owned, the referral tank is not drawn locked, whatever the XP level.
    Draw(TankLevel, TankId != kReferralTank || !playerInfo.FindTank(TankId));
}

void NewTankButton::Upgrade(int level) {
    // A level without a record leaves the card as it was.
    if (!GetTankInfo(level)) return;
    TankLevel = level;
    ReDraw();
}

void NewTankButton::BuyTank() {
    TankLevel = 1;
    ReDraw();
}

void NewTankButton::SetLevel(int level) {
    txtTankLevel->text = Text(msg::LevelNumber, level);
}

const C_TankInfo* NewTankButton::GetTankInfo(int level) const {
    return cache.FindTank(TankId, std::max(level, 1));
}

void NewTankButton::Draw(int shownLevel, bool mayLookLocked) {
    const C_TankInfo* next = GetTankInfo(TankLevel + 1);
    const C_PlayerTank* owned = playerInfo.FindTank(TankId);
    // Without a next level there is no requirement to miss, so a card at its top level is not
    // locked.
    const bool locked = next && mayLookLocked && profileData.XPLevel < next->LevelRequire;
    DrawLock(locked);
    DrawDiscount(next);
    upgradeBar->object().SetActive(next && !locked);
    if (!next) {
        txtTankLevel->text = Text(msg::MaxLevel);
        // The requirement and the bar keep their old contents here, but both are hidden by now.
        return;
    }
    SetLevel(shownLevel);
    txtLevelReq->text = std::to_string(next->LevelRequire);
    upgradeBar->Initialize(owned ? static_cast<float>(owned->UpdateResource) : 0,
                           static_cast<float>(next->ResourceRequire));
}

void NewTankButton::DrawDiscount(const C_TankInfo* next) {
    const float multiplier = GetPriceMultiplier(playerInfo.PlayerTanks, TankLevel, cache.gameConfigs);
    // The pieces show only for a real reduction: a multiplier of exactly 1 hides them, though
    // their texts are still written below.
    for (const Ref<Object>& piece : discountObjects) piece->SetActive(next && multiplier < 1);
    if (!next) return;
    txtDiscount->text = PercentText(terms::DiscountPercent(multiplier));
    oldPrice->text = std::to_string(next->MetalRequire);
    txtNewPrice->text = std::to_string(terms::DiscountedPrice(next->MetalRequire, multiplier));
}

void NewTankButton::DrawLock(bool locked) {
    frame->grey = imgIcon->grey = imgCardBack->grey = locked;
    txtTankLevel->object().SetActive(!locked);
    lockObject->SetActive(locked);
    // A locked card gives one reason: the friend icon for the referral tank, the required level
    // for others.
    objReferralFriendIcon->SetActive(locked && TankId == kReferralTank);
    objLevelRequire->SetActive(locked && TankId != kReferralTank);
}
