#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "progression/referral/referral_records.h"

class Animator;
class Button;
class InviteCodeForm;
class Label;
class ReferralFriendProgressButton;
class ScrollView;
class ShopChestDisplayer;
class TutorialGiftController;
class UpgradeBar;

// The friends' tab of the profile: share the invite code, enter somebody else's, open the gifts that invited friends
// have earned, and collect their keys for the referral tank.
class ReferralFriendsPanel final : public Component {
public:
    Ref<Button> btnShareInvite, btnClaim;
    Ref<Label> txtInviteDesc, txtInviteAvailableTime;
    Ref<Object> objAddFriendDescription;
    Ref<Animator> animator;  // the tank's corner: "Initial", "Ready", "Claimed"
    Ref<UpgradeBar> bar;
    Ref<Object> tankIconTransform;
    Ref<InviteCodeForm> form;  // lies above the rows
    Ref<ScrollView> scrollRect;
    Template referralButtonPrefab;

    void Initial(Ref<ShopChestDisplayer> chests, Ref<TutorialGiftController> gemGift,
                 Ref<TutorialGiftController> metalGift);

private:
    void Launch() override;
    void FrameStep() override;
    void PhysicsStep() override;

    void LoadReferralFriendsData();
    void Build(const ReferralFriendsData& data);
    float PlaceRows();
    void openReferralFriendGiftComplete(const ReferralGiftResult& gift);
    void ShowKeys(int keys);
    void BtnClaim_Click();
    void GotoTankShop();
    Sequence ShareScreenshot();

    Ref<ShopChestDisplayer> chestDisplayer;
    std::vector<Ref<ReferralFriendProgressButton>> list;
    DateTime inviteAvailableTime;
    bool initialed = false;
    bool hideSendCodePanelCalled = false;
    float formShare_ = 0;  // how much of the form's height shows
};
