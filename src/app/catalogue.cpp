/*
 * Ties the names of scenes and dialogs to the functions that build them. Two constant tables hold
 * the pairs; RegisterCatalogue walks both and hands the pairs to Scenes and to DialogManager,
 * while DialogNames reads the dialog table alone. PrepareGame runs the registration before
 * StartGame asks for the first scene, and that order has to stay, because the scene is asked for
 * by its name.
 */
#include "app/catalogue.h"

#include "battle/field/scenery/background_layout.h"
#include "battle/flow/battle_layout.h"
#include "core/about/about_layout.h"
#include "core/developer/developer_layout.h"
#include "core/scene_names.h"
#include "core/sign_in/sign_in_layout.h"
#include "core/start/start_layout.h"
#include "engine/scene/scenes.h"
#include "garage/ammo/upgrade_layout.h"
#include "garage/ammo/workshop_layout.h"
#include "garage/avatars/dialog_buy_avatar.h"
#include "garage/deck/deck_layout.h"
#include "garage/skins/skin_layout.h"
#include "garage/upgrade/upgrade_layout.h"
#include "garage/workshop/garage_layout.h"
#include "menu/home/dialogs_layout.h"
#include "menu/main/menu_layout.h"
#include "progression/arenas/arena_layout.h"
#include "progression/levels/levels_layout.h"
#include "progression/pass/pass_layout.h"
#include "progression/quests/quest_layout.h"
#include "progression/referral/referral_layout.h"
#include "shop/chests/chest_dialogs_layout.h"
#include "shop/orders/dialog_accept_buy.h"
#include "shop/orders/offer_dialogs_layout.h"
#include "shop/page/shop_layout.h"
#include "social/clan/clan_layout.h"
#include "social/leaderboard/leaderboard_layout.h"
#include "social/profile/profile_layout.h"
#include "tutorial/dialogs/dialogs_layout.h"
#include "ui/developer/tools_layout.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/inbox/inbox_layout.h"
#include "ui/notices/notices_layout.h"
#include "ui/settings/settings_layout.h"

namespace {

// One row of either table. The rows are filled by position and taken apart by position in
// RegisterCatalogue, so the order of the two fields matters: a new field or a swap has to be
// followed in the tables and in both loops there.
struct Entry {
    const char* name;
    Template layout;
};

// Scenes take their names from SceneName, so the code that loads a scene and this table share one
// constant. The order of the rows decides only the order of registration; the first scene shown is
// the one that StartGame loads. The developer's scenes are registered like the others, with no
// look at the switch here.
const Entry kScenes[] = {
    {SceneName::Splash, BuildSplashScene},
    {SceneName::SignIn, BuildSignInScene},
    {SceneName::ChangeIP, BuildChangeIPScene},
    {SceneName::About, BuildAboutScene},
    {SceneName::AmmoShop, BuildAmmoShopScene},
    {SceneName::Battle, BuildBattleScene},
    {SceneName::MainMenu, BuildMainMenuScene},
    {SceneName::Shop, BuildShopScene},
    {SceneName::Garage, BuildGarageScene},

    // Behind the developer's switch
    {SceneName::WeaponBench, BuildWeaponBenchScene},
    {SceneName::AvatarViewer, BuildAvatarViewerScene},
    {SceneName::Experiments, BuildExperimentsScene},
    {SceneName::DialogTest, BuildDialogTestScene},
};

// Dialogs are named by plain strings, which the compiler cannot check against the places that open
// them. Each name is registered letter by letter as it stands, odd spelling and capitals included,
// as in "DialogNotEnoughtResources" or "DialogtankInfo": a change here has to be made wherever the
// name is used. Names and builders need not match either: "DialogAbout" is built by
// BuildDialogInbox, and "Dialog" and "DialogAmmoShop" share BuildDialog, so a change to that
// builder shows in both.
const Entry kDialogs[] = {
    // General
    {"Dialog", BuildDialog},
    {"DialogBox", BuildDialogBox},
    {"DialogYesNo", BuildDialogYesNo},
    {"DialogBoxSubMenu", BuildDialogSubMenu},
    {"DialogSettings", BuildDialogSettings},
    {"DialogBoxchangeLanguage", BuildDialogLanguage},
    {"DialogAbout", BuildDialogInbox},
    {"DialogContactUs", BuildDialogContactUs},
    {"DialogRateCafeBazaar", BuildDialogRating},

    // Signing in
    {"DialogUpdate", BuildDialogUpdate},
    {"DialogBanned", BuildDialogBanned},
    {"DialogServerUpdating", BuildDialogServerUpdating},
    {"DialogDownloadFailed", BuildDialogDownloadFailed},
    {"DialogCannotStore", BuildDialogCannotStore},
    {"DialogRestoreAccount", BuildDialogRestoreAccount},
    {"DialogSignUp", BuildDialogSignUp},
    {"DialogSignUpRefused", BuildDialogSignUpRefused},

    // Battle
    {"DialogSurrender", BuildDialogSurrender},

    // Main menu and home base
    {"DialogMetalCollector", BuildDialogMetalCollector},
    {"DialogIronMill", BuildDialogIronMill},
    {"DialogNotEnoughtResources", BuildDialogNotEnoughResources},
    {"DialogNoMetalReward", BuildDialogNoMetalReward},
    {"DialogResetGifts", BuildDialogResetGifts},
    {"DialogChestSlotFull", BuildDialogChestSlotFull},

    // Deck and ammo
    {"DialogLowPayload", BuildDialogLowPayload},
    {"DialogBoxTankPayloadBar", BuildDialogPayloadBox},
    {"DialogSelectBullet", BuildDialogSelectBullet},
    {"DialogNoAmmo", BuildDialogNoAmmo},
    {"DialogBuyAmmo", BuildDialogBuyAmmo},
    {"DialogUpdateResources", BuildDialogUpdateResources},
    {"DialogAcceptBuyAmmo", BuildDialogAcceptBuyAmmo},
    {"DialogAmmoShop", BuildDialog},

    // Garage
    {"DialogBuyAvatar", BuildDialogBuyAvatar},
    {"DialogBuySkin", BuildDialogBuySkin},
    {"DialogTankUpgrade", BuildDialogTankUpgrade},
    {"DialogBoxTankUpgradeDiscount", BuildDialogBoxTankUpgradeDiscount},
    {"DialogtankInfo", BuildDialogTankInfo},
    {"DialogCharacterInfo", BuildDialogCharacterInfo},

    // Chests
    {"DialogOpenChestSlot", BuildDialogOpenChestSlot},
    {"DialogArenaChestInfo", BuildDialogArenaChestInfo},
    {"DialogBoxChestInfo", BuildDialogBoxChestInfo},
    {"DialogChestPreview", BuildDialogChestPreview},
    {"DialogVideoChest", BuildDialogVideoChest},

    // Shop
    {"DialogAcceptBuy", BuildDialogAcceptBuy},
    {"DialogShopStuff", BuildDialogShopStuff},
    {"DialogShopStuffChest", BuildDialogShopStuffChest},
    {"DialogShopChestPreview", BuildDialogShopChestPreview},
    {"DialogBuyHalfPriceChest", BuildDialogBuyHalfPriceChest},
    {"DialogHalfPriceAmmo", BuildDialogHalfPriceAmmo},
    {"DialogVideoAmmo", BuildDialogVideoAmmo},
    {"DialogBoxShopVideoPack", BuildDialogBoxShopVideoPack},

    // Tutorial
    {"DialogTutorialSelectAvatar", BuildDialogTutorialSelectAvatar},
    {"DialogTutorialAiming", BuildDialogTutorialAiming},
    {"DialogTutorialRecoverAmmo", BuildDialogTutorialRecoverAmmo},
    {"DialogTutorialRage", BuildDialogTutorialRage},
    {"DialogTutorialCompleteGift", BuildDialogTutorialCompleteGift},

    // Clans and profiles
    {"DialogLeaderboard", BuildDialogLeaderboard},
    {"DialogProfile", BuildDialogProfile},
    {"DialogProfileOtherPlayers", BuildDialogOtherProfile},
    {"DialogClanSearchSettings", BuildDialogClanSearchSettings},
    {"DialogClanLocation", BuildDialogClanLocation},
    {"DialogSelectClanFlag", BuildDialogSelectClanFlag},
    {"DialogClanSettings", BuildDialogClanSettings},
    {"DialogClanDetails", BuildDialogClanDetails},
    {"DialogBoxClanMemberManage", BuildDialogClanMemberManage},
    {"DialogBoxMemberInfo", BuildDialogMemberInfo},
    {"DialogSendClanMessage", BuildDialogSendClanMessage},
    {"DialogNotValidAmmo", BuildDialogNotValidAmmo},

    // Pass, quests, referral, levels and arenas
    {"DialogQuest", BuildDialogQuest},
    {"DialogInvitionCode", BuildDialogInviteCode},
    {"DialogBoxBattlePassDescription", BuildDialogPassDescription},
    {"DialogHasNotPremium", BuildDialogHasNotPremium},
    {"DialogXPLevels", BuildDialogXPLevels},
    {"DialogArena", BuildDialogArena},
};

}  // namespace

// Reads the table and not the manager, so it works before RegisterCatalogue has run. For the same
// reason it leaves out whatever RegisterWhatsNewDialogs adds. Each call builds a new list, which
// the caller may sort or cut as it likes.
std::vector<std::string_view> DialogNames() {
    std::vector<std::string_view> names;
    // The views point at string literals, which last as long as the program, so they stay valid
    // after the list is gone.
    for (const Entry& dialog : kDialogs) names.emplace_back(dialog.name);
    return names;
}

// Fills the registries that scenes and dialogs are later looked up in. The two tables are covered
// by the loops, so a new row needs no further call here; the calls before and after them bring in
// entries that are kept outside this catalogue.
void RegisterCatalogue() {
    RegisterBackgroundScenes();
    for (const auto& [name, layout] : kScenes) Scenes::Register(name, layout);
    for (const auto& [name, layout] : kDialogs) DialogManager::Register(name, layout);
    RegisterWhatsNewDialogs();
}
