#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "progression/referral/referral_records.h"

class Button;
class Image;
class Label;
class ShopChestDisplayer;

// One invited friend on the road of gifts. While a gift is ready, a tap on the row asks for it.
class ReferralFriendProgressButton final : public Component {
public:
    struct Step {
        Ref<Image> icon;
        Ref<Label> txtValue, txtLevel;
        Ref<Object> tankKey, readySign, claimedSign;
    };

    Ref<Button> button;
    Ref<Image> imgBar, imgClanFlag;
    Ref<Label> txtName, clanName;
    Ref<Object> claimSign;
    std::vector<Step> steps;

    void Initial(const ReferralFriend& invited);
    void SetData(const ReferralFriend& invited);
    void HideTankIcons();
    void CollectGift(const ReferralGiftResult& gift, ShopChestDisplayer& chestDisplayer, Object& tankIcon);

    const std::string& FriendId() const { return id_; }

private:
    void DrawStep(int index, const ReferralFriendGift& gift);
    void Button_Click();

    std::string id_;
    int currentIndex = -1;  // the last step that the friend has reached
    int claimedIndex = -1;
};
