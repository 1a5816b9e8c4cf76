/*
 * Runs the referral page: the keys for the prize tank, the code entry and the list of friends.
 * Launch takes the friends data from the cache or keeps asking until it comes, and Build then
 * fills the page once. A tap on a row ends in the gift callback bound in Launch, which updates the
 * page, the wallet, the cache and the badges. Initial has to supply the chest displayer and the
 * gift controllers before such answers arrive.
 */
#include "progression/referral/referral_panel.h"

#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "core/util/time_text.h"
#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garage/workshop/tank_card.h"
#include "menu/bars/progress_bars.h"
#include "msg/referral.h"
#include "platform/services.h"
#include "progression/referral/friend_row.h"
#include "progression/referral/invite_code_form.h"
#include "social/profile/dialog_profile.h"
#include "ui/rewards/credits.h"
#include "ui/text/text.h"

namespace {

constexpr int kMostFriends = 10;
constexpr int kLastListedStep = 7;  // a friend whose later gift is opened has nothing more to bring
constexpr float kListMargin = 15;
constexpr float kCollapseSeconds = 0.35f;
constexpr float kGarageDelay = 0.5f;
constexpr const char* kSharePicture = "art/share.0.png";

int KeysRequired() {
    return SharedInfo::cache.gameConfigs.ReferralTankKeysRequire;
}

void RefreshBadges() {
    if (UIController::instance) UIController::instance->ShowReferralFriendNotifications();
    if (DialogProfile::instance) DialogProfile::instance->ShowReferralFriendNotifications();
}

// A chest may hold either currency, and the answer to a repeat names no kind at all.
void CreditGift(const ReferralGiftResult& gift) {
    if (gift.giftType == ShopStuffType::Tank) return;
    if (gift.giftType != ShopStuffType::Metal) TakeServerTotalOnLanding(ResourceType::Gem, gift.gem);
    if (gift.giftType != ShopStuffType::Gem) TakeServerTotalOnLanding(ResourceType::Metal, gift.metal);
}

void RememberGift(const ReferralGiftResult& gift) {
    auto& data = SharedInfo::cache.referralFriendsData;
    if (!data) return;
    // This stands before the search for the friend, so the key count is kept even when that friend
    // is not in the cached list.
    if (gift.giftType == ShopStuffType::Tank) data->referralTankKeys = gift.giftValue;
    ReferralFriend* invited = FindBy(data->friends, &ReferralFriend::id, gift.friendId);
    if (!invited || !gift.friendInfo) return;
    // Copies the progress alone. friendInfo has an empty id, so replacing the whole record would
    // leave the friend impossible to find at the next gift.
    invited->claimedStep = gift.friendInfo->claimedStep;
    invited->xp = gift.friendInfo->xp;
    invited->xpLevel = gift.friendInfo->xpLevel;
}

}  // namespace

void ReferralFriendsPanel::Initial(Ref<ShopChestDisplayer> chests, Ref<TutorialGiftController> gemGift,
                                   Ref<TutorialGiftController> metalGift) {
    chestDisplayer = std::move(chests);
    form->gemGift = std::move(gemGift);
    form->metalGift = std::move(metalGift);
}

void ReferralFriendsPanel::Launch() {
    btnShareInvite->onClick.Add(this, [this] { Start(ShareScreenshot()); });
    btnClaim->onClick.Add(this, &ReferralFriendsPanel::BtnClaim_Click);
    form->accepted.Bind(this, [this] { hideSendCodePanelCalled = true; });
    // What the server has granted is booked even if the dialog is closed when its answer comes.
    client().openReferralFriendGiftComplete.Bind(&client(), [panel = Ref(this)](const ReferralGiftResult& gift) {
        if (panel) panel->openReferralFriendGiftComplete(gift);
        CreditGift(gift);
        RememberGift(gift);
        if (gift.chestDetail && SceneSwitcher::instance) SceneSwitcher::instance->ReloadPlayerAmmoes();
        RefreshBadges();
    });

    if (const auto& cached = SharedInfo::cache.referralFriendsData) return Build(*cached);
    InvokeRepeating("LoadReferralFriendsData", 0, 1, &ReferralFriendsPanel::LoadReferralFriendsData);
}

void ReferralFriendsPanel::FrameStep() {
    // The deadline may have passed while the page is open, so the remaining time stops at zero
    // instead of turning negative.
    txtInviteAvailableTime->text = TovLibrary::TimeSpanToText(std::max(inviteAvailableTime - Time::Wall(), {}));
}

void ReferralFriendsPanel::PhysicsStep() {
    // At 0 the entry is closed and the rows need no more moves. Until then each step takes Delta /
    // 0.35 off the share, so with steps of 0.02 seconds the collapse takes 18 of them.
    if (!hideSendCodePanelCalled || formShare_ == 0) return;
    formShare_ = MoveTowards(formShare_, 0, Time::Delta() / kCollapseSeconds);
    PlaceRows();
}

void ReferralFriendsPanel::LoadReferralFriendsData() {
    client().getReferralFriendsComplete.Bind(this, [this](const std::string&, const ReferralFriendsData& data) {
        CancelInvoke("LoadReferralFriendsData");
        SharedInfo::cache.referralFriendsData = data;
        Build(data);
    });
    client().GetReferralFriends();
}

void ReferralFriendsPanel::Build(const ReferralFriendsData& data) {
    // The request repeats every second until an answer comes, so several answers may follow. A
    // second pass would add the rows again.
    if (std::exchange(initialed, true)) return;
    objAddFriendDescription->SetActive(data.friends.empty());
    inviteAvailableTime = data.inviteCodeAvailableTime;
    // The share is 1 for a fully open code entry and 0 for a closed one. It opens when no code has
    // been entered and the deadline is still ahead.
    formShare_ = !data.invitionCodeEntered && inviteAvailableTime >= Time::Wall() ? 1 : 0;
    animator->SetBool("Claimed", data.referralTankRecieved);
    animator->SetBool("Initial", true);
    ShowKeys(data.referralTankKeys);

    for (const ReferralFriend& invited : data.friends) {
        // A finished friend gets no row and also frees a place: if two of ten friends are past
        // step 7, eight rows appear and there is room for two more invitations.
        if (invited.claimedStep > kLastListedStep) continue;
        list.emplace_back(Instantiate<ReferralFriendProgressButton>(referralButtonPrefab, *scrollRect->content));
        list.back()->Initial(invited);
    }
    const int room = kMostFriends - Count(list);
    txtInviteDesc->text = room > 0 ? Text(msg::InvitesLeft, room) : Text(msg::NoInvitesLeft);
    // Sized once: the collapse of the code entry moves the rows up and leaves the list as long as it was.
    const float depth = PlaceRows();
    // The content is at least as tall as the view. One row under an open entry needs 150 + 15 +
    // 184 + 15 = 364, less than the view's 508, so 508 is used; two rows need 548.
    scrollRect->content->sizeDelta.y = std::max(depth + kListMargin, scrollRect->object().Size().y);
    scrollRect->SetVerticalPosition(1);
    RefreshBadges();
}

// Gives how deep the last row reaches.
float ReferralFriendsPanel::PlaceRows() {
    Object& entry = form->object();
    entry.SetActive(formShare_ > 0);
    entry.scale.y = formShare_;
    float depth = entry.Size().y * formShare_ + kListMargin;
    for (const auto& row : list) {
        const float height = row->object().Size().y;
        // The position is that of the row's centre, hence the half height. The first row lies at
        // -(150 + 15 + 92) = -257 under an open entry and at -107 once it has closed.
        row->object().At(0, -depth - height / 2);
        depth += height;
    }
    return depth;
}

void ReferralFriendsPanel::ShowKeys(int keys) {
    bar->Value = static_cast<float>(keys);
    bar->Max = static_cast<float>(KeysRequired());
    animator->SetBool("Ready", keys >= KeysRequired());
}

// Applies a gift's answer to the rows. SetData has to precede CollectGift, because it moves
// claimedIndex to the step just opened, from which the icons start. A status other than "OK" still
// refreshes the friend's row but plays no reward. Once there are enough keys, the other rows drop
// their key icons.
void ReferralFriendsPanel::openReferralFriendGiftComplete(const ReferralGiftResult& gift) {
    const bool isKey = gift.giftType == ShopStuffType::Tank;
    if (isKey) ShowKeys(gift.giftValue);
    for (const auto& row : list) {
        if (row->FriendId() == gift.friendId) {
            if (gift.friendInfo) row->SetData(*gift.friendInfo);
            if (gift.status == "OK") row->CollectGift(gift, *chestDisplayer, *tankIconTransform);
        } else if (isKey && gift.giftValue >= KeysRequired()) {
            row->HideTankIcons();
        }
    }
}

void ReferralFriendsPanel::BtnClaim_Click() {
    client().ClaimReferralTank();
    client().claimReferralTankComplete.Bind(&client(), [panel = Ref(this)](const std::string& status) {
        // "already" is handled like a fresh claim, so a repeated one also marks the tank as
        // received and leads to the garage.
        if (Lower(status) == "ok" || Lower(status) == "already") {
            if (auto& data = SharedInfo::cache.referralFriendsData) data->referralTankRecieved = true;
            if (panel) panel->GotoTankShop();
        }
        RefreshBadges();
    });
}

void ReferralFriendsPanel::GotoTankShop() {
    animator->SetBool("Claimed", true);
    // The pause leaves the Claimed state on screen for a moment. The tank's id is set before the
    // scene loads, so that it is in place when the garage starts.
    Invoke("GotoTankShop", kGarageDelay, [] {
        SharedInfo::TankShopScrollToTankId = kReferralTank;
        Scenes::Load(SceneName::Garage);
    });
}

Sequence ReferralFriendsPanel::ShareScreenshot() {
    co_await EndOfFrame();
    const GameSettings& settings = SharedInfo::settings;
    platform::SharedItem invitation{.subject = Text(msg::InviteSubject),
                                    .text = Text(msg::InviteText, SharedInfo::playerInfo.DisplayId,
                                                 settings.PackageAddress, settings.WebsiteAddress)};
    const auto file = platform::Device().cacheFolder / "shared img.png";
    // The picture is a ready-made asset, not a capture of the screen. It is copied into the cache
    // folder, and if reading or writing fails the invitation goes out as text alone.
    const auto picture = ReadFile(AssetPath(kSharePicture));
    if (picture && WriteFile(file, *picture)) invitation.file = file;
    platform::Device().share.Send(std::move(invitation));
    Toast(msg::InviteCopied);
}
