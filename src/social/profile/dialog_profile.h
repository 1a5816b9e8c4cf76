/*
 * Declares the own profile dialog. The layout code sets most of its references and the tile
 * template, and these must be in place before Initial sends the request.
 */
#pragma once

#include "engine/scene/object.h"
#include "menu/main/menu_controller.h"
#include "social/profile/profile_records.h"
#include "social/profile/profile_sheet.h"

class ReferralFriendsPanel;
class ScrollView;
class SelectAvatarButton;
class TabButton;
class TutorialGiftController;

// The player's own profile with the strip of avatars, and on a second tab the invited friends.
class DialogProfile final : public ProfileSheet {
public:
    // Both the size of a tile and the step between tiles, so the strip's layout and its filling
    // agree.
    static constexpr Vec2 kTileCell{180, 243};

    // Set by Initial to the dialog it was called on.
    static inline Ref<DialogProfile> instance;

    // Must be set before a purchase is answered, since BuyAvatarComplete uses it unchecked.
    Ref<CardDisplayer> cardDisplayer;  // the opener's

    Ref<Object> objProfilePanel;
    Ref<ReferralFriendsPanel> friendsPanel;
    Ref<TabButton> tabButtonProfile, tabButtonReferralFriends;
    CountBadge ReferralFriendNotification;
    Ref<ScrollView> avatarsScrollRect;
    Ref<Object> loading;
    Template SelectAvatarButtonPrefab;

    void Initial(Ref<ShopChestDisplayer> chestDisplayer, Ref<TutorialGiftController> gemGift,
                 Ref<TutorialGiftController> metalGift, bool showReferralFriends);
    void ShowReferralFriendNotifications();

private:
    void ShowTab(bool friends);
    void requestProfileComplete(const C_Profile& profile);
    void CreateAvatarButtons(const std::vector<int>& owned, const std::vector<C_Avatar>& catalogue);
    void selectButton_Click(int avatarId);
    void BuyAvatarComplete(int avatarId);

    // In the order of the strip: entry i stands at i times the cell's width.
    std::vector<Ref<SelectAvatarButton>> avatarButtons;
};
