/*
 * Draws one invited friend's progress along the road of gifts and asks the server for the next
 * gift. SetData turns the friend's level and claimed step into two indexes in the shared gift
 * table. Those indexes decide which steps look ready or claimed, whether the button works and
 * which gift a tap requests. When the answer comes, CollectGift sends the reward's icons on their
 * way from the step at claimedIndex.
 */
#include "progression/referral/friend_row.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "progression/referral/referral_rules.h"
#include "shop/reveals/chest_displayer.h"
#include "ui/pictures.h"
#include "ui/rewards/icon_flight.h"

namespace {

Sprite PictureOf(const ReferralFriendGift& gift) {
    if (gift.giftType == ShopStuffType::Gem) return ResourcePicture(ResourceType::Gem);
    if (gift.giftType == ShopStuffType::Metal) return ResourcePicture(ResourceType::Metal);
    return gift.chestType == ChestType::NONE ? Sprite() : ChestPicture(gift.chestType);
}

bool KeysAreMissing() {
    const Cache& cache = SharedInfo::cache;
    return !cache.referralFriendsData ||
           cache.referralFriendsData->referralTankKeys < cache.gameConfigs.ReferralTankKeysRequire;
}

}  // namespace

void ReferralFriendProgressButton::Initial(const ReferralFriend& invited) {
    id_ = invited.id;
    button->onClick.Add(this, &ReferralFriendProgressButton::Button_Click);
    SetData(invited);
}

// Does not touch id_, because the friend record inside a gift's answer carries an empty id.
void ReferralFriendProgressButton::SetData(const ReferralFriend& invited) {
    txtName->text = invited.name;
    clanName->text = invited.clanName;
    // A negative flag id keeps the picture that the row already had.
    if (invited.clanFlagId >= 0) imgClanFlag->sprite = ClanFlagPicture(invited.clanFlagId);

    const auto& gifts = SharedInfo::cache.referralFriendGifts;
    currentIndex = LastGiftReached(gifts, invited.xpLevel);
    // claimedStep goes through the same lookup as xpLevel, so it is a level and not an index. With
    // gifts at levels 2, 4 and 6, an xpLevel of 5 and a claimedStep of 2 give currentIndex 1 and
    // claimedIndex 0, so the gift at 4 is ready.
    claimedIndex = LastGiftReached(gifts, invited.claimedStep);
    // The steps were made when the row was built, so the shorter of the two lengths bounds the
    // loop.
    const auto drawn = std::span(gifts).first(std::min(gifts.size(), steps.size()));
    for (int i = 0; i < Count(drawn); ++i) DrawStep(i, drawn[i]);
    imgBar->fillAmount = GiftProgress(drawn, SharedInfo::cache.biuldingLevels, invited);

    button->interactable = currentIndex > claimedIndex;
    claimSign->SetActive(button->interactable);
}

void ReferralFriendProgressButton::DrawStep(int index, const ReferralFriendGift& gift) {
    const Step& step = steps[index];
    const bool claimed = index <= claimedIndex;
    const bool counted = gift.giftType == ShopStuffType::Gem || gift.giftType == ShopStuffType::Metal;
    step.txtLevel->text = std::to_string(gift.XPLevel);
    step.txtValue->text = counted ? std::to_string(gift.value) : "";
    step.icon->sprite = PictureOf(gift);
    step.icon->grey = claimed;
    step.tankKey->SetActive(gift.hasTank && KeysAreMissing());
    step.readySign->SetActive(!claimed && index <= currentIndex);
    step.claimedSign->SetActive(claimed);
}

void ReferralFriendProgressButton::HideTankIcons() {
    for (const Step& step : steps) step.tankKey->SetActive(false);
}

void ReferralFriendProgressButton::Button_Click() {
    // Gifts are opened in order. The request names the gift's XP level, and past the end of the
    // table nothing is sent.
    const ReferralFriendGift* next = ElementAt(SharedInfo::cache.referralFriendGifts, claimedIndex + 1);
    if (next) client().OpenRefferalFriendGift(id_, next->XPLevel);
}

void ReferralFriendProgressButton::CollectGift(const ReferralGiftResult& gift, ShopChestDisplayer& chestDisplayer,
                                               Object& tankIcon) {
    const Step* step = ElementAt(steps, claimedIndex);
    Object& from = step ? step->txtLevel->object() : object();
    if (gift.giftType == ShopStuffType::Metal) FlyToCounter(from, ResourceType::Metal);
    if (gift.giftType == ShopStuffType::Gem) FlyToCounter(from, ResourceType::Gem);
    if (gift.chestDetail) chestDisplayer.Show(static_cast<int>(gift.chestType), *gift.chestDetail, true);
    if (gift.giftType == ShopStuffType::Tank) {
        TovTweener::instance->Collect(from, tankIcon, ResourceType::ReferralTankKey, {.count = 1});
    }
}
