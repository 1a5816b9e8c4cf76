/*
 * Shows one reward of a pass step and handles the tap that claims it. Initial binds the tile to a
 * reward in the screen's copy of the season and sets the animator's flags from it; Ready and Claim
 * change those flags later. Tap judges by the cached season and only sends the request, while
 * Claim marks the reward as taken in both the screen's copy and the cache.
 */
#include "progression/pass/pass_tile.h"

#include <fmt/format.h>

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/animation/animator.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "msg/common.h"
#include "msg/pass.h"
#include "progression/pass/pass_rules.h"
#include "ui/pictures.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

namespace {

bool IsPassChest(ChestType chest) {
    // Relies on the four pass chests standing next to each other, in order, in ChestType.
    return chest >= ChestType::PassChest1 && chest <= ChestType::PassChest4;
}

std::string NameOf(const PassReward& reward) {
    switch (reward.type) {
        case ShopStuffType::Avatar: return Text(msg::PassAvatar);
        case ShopStuffType::Metal: return fmt::format("{} {}", reward.value, Text(msg::Metal));
        case ShopStuffType::Gem: return fmt::format("{} {}", reward.value, Text(msg::Gems));
        case ShopStuffType::UnknownAmmo: return MessaageManager::GetBulletTypeName(reward.ammoType);
        case ShopStuffType::UnknownTank: return Text(msg::TankCard);
        case ShopStuffType::Chest:
            if (!IsPassChest(reward.chestType)) return {};
            // The chest names are indexed one below the enum's value.
            return MessaageManager::GetChestName(static_cast<int>(reward.chestType) - 1);
        default: return {};
    }
}

// Null means that the reward makes no sound.
const char* ClaimSoundOf(const PassReward& reward) {
    switch (reward.type) {
        case ShopStuffType::Metal: return "Metal_Claim";
        case ShopStuffType::Gem: return "Gem_Claim";
        case ShopStuffType::Avatar: return "RewardClaim";
        case ShopStuffType::UnknownAmmo: return "Ready_Claimed(Common)";
        case ShopStuffType::UnknownTank: return "EpicClaim";
        case ShopStuffType::Chest:
            if (!IsPassChest(reward.chestType)) return nullptr;
            return reward.chestType <= ChestType::PassChest2 ? "Ready_Claimed(Rare)" : "EpicClaim";
        default: return nullptr;
    }
}

bool IsSeason(const std::optional<BattlePass>& season, int id) {
    return season && season->id == id;
}

void Refuse(MessageId why) {
    PlayUiSound("cancel");
    Toast(why);
}

}  // namespace

// The tile keeps a pointer to passReward, so the reward must outlive it and stay in place. Call
// this once per tile, since each call adds another click handler.
void BattlePassButton::Initial(int passId, PassReward& passReward, bool isReady, bool isPremium, bool locked,
                               const Sprite& sprPremium, const Sprite& sprPremiumAvatar) {
    _passId = passId;
    _passReward = &passReward;
    isPremium_ = isPremium;
    button->onClick.Add(this, [this] { Tap(); });

    if (passReward.type == ShopStuffType::Avatar) {
        // An empty sprite means that none was given; the avatar card then falls back to the tile's
        // own.
        imgBack->sprite = isPremium && sprPremiumAvatar ? sprPremiumAvatar : sprAvatarCard;
        imgAvatar->sprite = AvatarPicture(passReward.value);
    } else if (isPremium && sprPremium) {
        imgBack->sprite = sprPremium;
    }
    ShowReward();

    // The screen switches whole pages off and on, and a tile on a hidden page has to keep the
    // flags set below.
    animator->keepStateWhenInactive = true;
    animator->SetBool("Locked", locked);
    animator->SetBool("Ready", isReady);
    animator->SetBool("Claimed", passReward.claimed);
    animator->SetBool("Available", IsUnlocked(passReward));
    animator->SetBool("Init", true);
}

void BattlePassButton::ShowReward() {
    const PassReward& reward = *_passReward;
    for (int i = 0; i < Count(chestIcons); ++i) {
        // The icons follow the order of the enum: index 2 belongs to PassChest3.
        chestIcons[i]->SetActive(static_cast<int>(reward.chestType) == static_cast<int>(ChestType::PassChest1) + i);
    }
    const bool ammo = reward.type == ShopStuffType::UnknownAmmo;
    const bool tank = reward.type == ShopStuffType::UnknownTank;
    txtName->text = NameOf(reward);
    // Metal and gems carry their amount in the name, so only cards need a separate count.
    if (ammo || tank) txtCardCount->text = fmt::format("{}x", reward.value);

    animator->SetBool("IsRandomAmmo1", ammo && reward.ammoType == AmmoType::Ligh);
    animator->SetBool("IsRandomAmmo2", ammo && reward.ammoType == AmmoType::Medium);
    animator->SetBool("IsRandomAmmo3", ammo && reward.ammoType == AmmoType::Heavy);
    animator->SetBool("IsRandomTank", tank);
    animator->SetBool("IsAvatar", reward.type == ShopStuffType::Avatar);
    animator->SetBool("IsChest", reward.type == ShopStuffType::Chest);
    animator->SetBool("IsMetal", reward.type == ShopStuffType::Metal);
    animator->SetBool("IsGem", reward.type == ShopStuffType::Gem);
}

// Asking also plays the sound of the reward's type, whatever the answer is, so a call is not free
// of effects.
bool BattlePassButton::IsClaimed() const {
    if (const char* sound = ClaimSoundOf(*_passReward)) PlayUiSound(sound);
    return _passReward->claimed;
}

void BattlePassButton::Claim() {
    _passReward->claimed = true;
    animator->SetBool("Claimed", true);

    // The badges count from the cache.
    cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    // This has to be a reference, or the flag set below would land in a copy. When the current
    // season does not match, the previous one is taken untested, and the next line checks it.
    auto& season = IsSeason(known.currentPass, _passId) ? known.currentPass : known.prevPass;
    if (!IsSeason(season, _passId)) return;
    auto& track = isPremium_ ? season->PremiumRewards : season->FreeRewareds;
    if (PassReward* cached = FindBy(track, &PassReward::id, GetStepId())) cached->claimed = true;
}

void BattlePassButton::Ready() {
    animator->SetBool("Ready", true);
}

// The order of the checks decides what the player is told: a claimed reward says so before its
// premium, time or stars are looked at.
void BattlePassButton::Tap() const {
    const cacheBattlePassInfo& known = SharedInfo::cache.CacheBattlePass;
    const bool current = IsSeason(known.currentPass, _passId);
    if (_passReward->claimed) return Refuse(msg::AlreadyReceived);
    // A locked premium tile of the current season ignores the tap without a sound or a message.
    if (isPremium_ && current && !known.currentPass->PremiumActivated) return;
    if (isPremium_ && IsSeason(known.prevPass, _passId) && !known.prevPass->PremiumActivated) {
        return Refuse(msg::PassHadNoPremium);
    }
    // The clock is asked again at each tap, so a step whose time came after the tile was built can
    // be claimed.
    if (!IsUnlocked(*_passReward)) return Refuse(msg::PassStepNotUnlocked);
    // Stars are checked for the current season only; for the previous one the request goes out
    // without this test.
    if (current && ReachedPassStep(known.currentPassStars) < GetStepId()) return Refuse(msg::PassNeedsStars);
    // Nothing is marked as claimed here; that is left to Claim().
    client().ClaimBattlePass(_passId, GetStepId(), isPremium_);
}
