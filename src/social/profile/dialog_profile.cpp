/*
 * Runs the player's own profile dialog: it asks for the profile, fills the sheet when the answer
 * comes, builds the strip of avatars and switches between the two tabs. The avatar worn is held in
 * SharedInfo::profileData.AvatarId; the portrait and the tiles' IsSelected flags are kept in step
 * with it. A tap on an owned tile, or a purchase, comes back through selectButton_Click, and the
 * server's answer to a purchase opens the card displayer.
 */
#include "social/profile/dialog_profile.h"

#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "menu/main/menu_rules.h"
#include "msg/common.h"
#include "progression/referral/referral_panel.h"
#include "shop/reveals/card_displayer.h"
#include "social/profile/avatar_tile.h"
#include "ui/pictures.h"
#include "ui/text/text.h"
#include "ui/widgets/tab_button.h"

namespace {

// Half of the tile's height of 243, rounded: tiles hang from the top of the strip by the middle of
// their left edge, so this centres them.
constexpr float kTileY = -122;

// Converts the own profile to the record that ProfileSheet::Fill takes, so that both profile
// dialogs share one way of filling. A clan name of nothing but blanks counts as no clan. Avatar
// and XP are not set here: the portrait and the level come from SharedInfo.
C_BotProfile SheetOf(const C_Profile& own) {
    return {.Name = own.DisplayName,
            .DisplayId = own.DisplayId,
            .ClanName = Trim(own.ClanName).empty() ? Text(msg::NoClan) : own.ClanName,
            .ClanFlag = own.ClanFlag,
            .Trophy = own.Trophy,
            .MaxTrophy = own.MaxTrophy,
            .Wins = own.WinsCount,
            .WinnerSerise = own.WinnerSerise,
            .WinnerSeriseMax = own.WinnerSeriseMax,
            .GoldMedal = own.GoldMedal,
            .SilverMedal = own.SilverMedal,
            .BronzeMedal = own.BronzeMedal,
            .Win3Star = own.Win3Star,
            .achivementMedals = own.achivementMedals};
}

}  // namespace

void DialogProfile::Initial(Ref<ShopChestDisplayer> chestDisplayer, Ref<TutorialGiftController> gemGift,
                            Ref<TutorialGiftController> metalGift, bool showReferralFriends) {
    friendsPanel->Initial(std::move(chestDisplayer), std::move(gemGift), std::move(metalGift));
    instance = this;
    client().RequestProfile();
    client().requestProfileComplete.Bind(this, &DialogProfile::requestProfileComplete);
    client().buyAvatarComplete.Bind(this, &DialogProfile::BuyAvatarComplete);
    // The portrait comes from shared state, so it shows without waiting for the answer.
    imgAvatar->sprite = AvatarPicture(SharedInfo::profileData.AvatarId);
    ShowReferralFriendNotifications();

    tabButtonProfile->button->onClick.Add(this, [this] { ShowTab(false); });
    tabButtonReferralFriends->button->onClick.Add(this, [this] { ShowTab(true); });
    ShowTab(showReferralFriends);
}

// Sets both buttons and both panels together, so exactly one tab is on.
void DialogProfile::ShowTab(bool friends) {
    tabButtonProfile->value = !friends;
    tabButtonReferralFriends->value = friends;
    objProfilePanel->SetActive(!friends);
    friendsPanel->object().SetActive(friends);
}

void DialogProfile::ShowReferralFriendNotifications() {
    const Cache& cache = SharedInfo::cache;
    // Until the referral data has arrived the badge is left as it is.
    if (!cache.referralFriendsData) return;
    ReferralFriendNotification.Show(CountReferralRewards(*cache.referralFriendsData, cache.referralFriendGifts,
                                                         cache.gameConfigs.ReferralTankKeysRequire));
}

void DialogProfile::requestProfileComplete(const C_Profile& profile) {
    loading->SetActive(false);
    Fill(SheetOf(profile), SharedInfo::profileData.XPLevel);
    CreateAvatarButtons(profile.playerAvatars, profile.allAvatars);
}

// Makes the strip anew from the catalogue, in its order, so a repeated answer does not double the
// tiles.
void DialogProfile::CreateAvatarButtons(const std::vector<int>& owned, const std::vector<C_Avatar>& catalogue) {
    Object& strip = *avatarsScrollRect->content;
    strip.DestroyChildren();
    // The tiles these references point to have just been destroyed.
    avatarButtons.clear();
    std::optional<int> worn;
    for (const C_Avatar& avatar : catalogue) {
        const bool isOwned = Holds(owned, avatar.Id);
        // An avatar that can be neither worn nor bought gets no tile, so a tile's index can be
        // lower than its place in the catalogue.
        if (!isOwned && avatar.NonBuyable) continue;
        auto& tile = Instantiate<SelectAvatarButton>(SelectAvatarButtonPrefab, strip);
        // The tile joins the list only at the end of the loop, so the count is its own index: the
        // third tile gets x = 2 * 180 = 360. The index kept in worn relies on the same order.
        tile.object().At(kTileCell.x * Count(avatarButtons), kTileY).name = "avatar" + std::to_string(avatar.Id);
        tile.Click.Bind(this, &DialogProfile::selectButton_Click);
        tile.AvatarId = avatar.Id;
        tile.IsSelected = avatar.Id == SharedInfo::profileData.AvatarId;
        tile.ForBuy = !isOwned;
        tile.GemReq = avatar.GemRequire;
        if (tile.IsSelected) worn = Count(avatarButtons);
        avatarButtons.emplace_back(tile);
    }
    // The content must be as wide as its tiles for the strip to scroll over all of them: ten tiles
    // give 1800.
    strip.Sized(kTileCell.x * Count(avatarButtons), kTileCell.y);
    if (!worn) return;
    // Turns the index into a share of the way along: index 4 in a catalogue of 9 gives 4 / 8 =
    // 0.5. The lower bound of 1 prevents a division by zero when there is a single avatar.
    avatarsScrollRect->SetHorizontalPosition(static_cast<float>(*worn) / std::max(Count(catalogue) - 1, 1));
    // The catalogue also counts the faces that have no tile, so far along the strip that falls short.
    avatarsScrollRect->Reveal(avatarButtons[*worn]->object());
}

void DialogProfile::selectButton_Click(int avatarId) {
    // Nothing changes locally unless the request could be sent. After that the new avatar shows at
    // once, and comparing ids clears the mark on the tile worn before.
    if (!client().ChangePlayerAvatar(avatarId)) return Toast(msg::NoConnection);
    SharedInfo::profileData.AvatarId = avatarId;
    imgAvatar->sprite = AvatarPicture(avatarId);
    for (const auto& tile : avatarButtons) tile->IsSelected = tile->AvatarId == avatarId;
}

void DialogProfile::BuyAvatarComplete(int avatarId) {
    cardDisplayer->Show(avatarId, 0, ShopStuffType::Avatar);
}
