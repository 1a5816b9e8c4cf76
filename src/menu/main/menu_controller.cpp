/*
 * Brings up the main menu and watches it frame by frame. Setup publishes the instance and clears
 * state left from before; Launch then loads stored data, puts the tutorial at a point where it can
 * go on, and fills the screen with the last known values while the server is asked for new ones.
 * The tutorial has to be resumed before the arena and the garage are drawn, since both depend on
 * its step. FrameStep handles the keys and the end of the occasion pack.
 */
#include "menu/main/menu_controller.h"

#include "core/connection/connection_overlay.h"
#include "core/pages/scene_switcher.h"
#include "core/sign_in/restart.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/state/stored_switches.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/restart.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/tutorial_decks.h"
#include "garage/skins/skin_reveal.h"
#include "garage/tanks/tank_changer.h"
#include "menu/bars/counter_bar.h"
#include "menu/bars/resource_bar.h"
#include "menu/home/building_view.h"
#include "menu/reminders.h"
#include "msg/menu.h"
#include "platform/services.h"
#include "progression/levels/level_up.h"
#include "progression/pass/pass_menu_button.h"
#include "shop/reveals/card_displayer.h"
#include "shop/reveals/chest_displayer.h"
#include "tutorial/tutorial_manager.h"
#include "ui/ads/video_ad_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/pictures.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/text.h"
#include "ui/widgets/clock.h"

namespace {

// How long the menu's Animator is kept for the entrance before Launch has it removed.
constexpr float kEntranceSeconds = 1.1f;
constexpr const char* kMusicName = "Music1";

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// The id tells the reminders apart, and the delay counts from the moment of scheduling. The id 1
// belongs to the storage reminder in menu_collection.cpp, so it must not be used here.
struct ComeBackReminder {
    int id;
    int delaySeconds;
};
constexpr ComeBackReminder kComeBackReminders[] = {{8, 6 * kHour}, {10, kDay},      {11, 2 * kDay}, {12, 4 * kDay},
                                                   {13, 6 * kDay}, {14, 10 * kDay}, {15, 30 * kDay}};

struct SkinPreview {
    Key key;
    int tankId;
    const char* skin;
};
constexpr SkinPreview kSkinPreviews[] = {{Key{'1'}, 2, "runic"}, {Key{'2'}, 6, "mustang"}, {Key{'3'}, 7, "alvis"}};

// The inbox is static and outlives the controller, so a restart has to empty it explicitly.
const ResetOnRestart reset([] { UIController::Inbox.clear(); });

void ScheduleComeBackReminders() {
    const MessageId texts[] = {msg::ComeBackToBattle, msg::ComeBackForRewards};
    for (const auto& [id, delay] : kComeBackReminders) {
        // The text is drawn anew for each reminder, so neighbours in the list may say the same or
        // differ.
        NotificationManager::instance->SetNotification(id, delay, "", Text(Random::Pick(texts)));
    }
}

}  // namespace

void UIController::Setup() {
    instance = this;
    // Stays off until a later step such as AnimateBattlePassStars turns it on.
    btnPass->interactable = false;
    // Friend data from an earlier visit would otherwise be counted in the badge before the new
    // answer arrives.
    SharedInfo::cache.referralFriendsData.reset();
    chestDisplayer->LastClick.Bind(this, &UIController::ChestDisplayer_Close);
    ScheduleComeBackReminders();
}

void UIController::Launch() {
    // A cached star count of -1 means that there is nothing to show on the pass button yet.
    if (SharedInfo::cache.CacheBattlePass.lastStars != -1) btnPass->object().Require<BattlePassMenuButton>().Refresh();
    objOccPack->SetActive(false);
    StopAllDialogs();
    if (VideoAdManager::instance && !VideoAdManager::instance->Initialed()) VideoAdManager::instance->Initial();
    ResourceBarController::instance->Initialize(SharedInfo::resources.XP.Get());
    ResourceBarController::instance->Show();
    DestroyBattleBackGrounds();
    LoadDataFromPlayerPrefs();
    NotificationManager::instance->ClearNotifications();
    CheckNetwordState::isInSignInScene = false;
    ResumeTutorial();

    // A stored arena below 1 is raised to 1, because picture 0 is kept for the tutorial.
    lastArena = std::max(platform::Device().settings.GetInt(PlayerPrefKeys::LastArena), 1);
    // The condition covers both tests: before the first battle or after the tutorial the last
    // arena shows, in between picture 0. A stored 3 thus gives 3 after the tutorial and 0 in the
    // middle of it.
    ShowArena(TutorialManager::StepNumber() < step::FirstBattle || TutorialManager::IsOver() ? lastArena : 0);
    object().Require<Animator>().Remove(kEntranceSeconds);
    TankDisplayer->PlayTankAudio = true;
    ShowSelectedTank();
    WireButtons();
    // The lookup goes by name, so the new object must be given this name, or the next visit would
    // start a second copy.
    if (!World::Find(kMusicName)) Instantiate(Music1Prefab).name = kMusicName;

    Log::Guard("main menu", [this] { ListenToServer(); });
    InitialMenuData();
    PollReferralFriends();
}

void UIController::ResumeTutorial() {
    if (TutorialManager::instance) TutorialManager::instance->Click.Bind(this, &UIController::TutorialManager_Click);

    const int at = TutorialManager::StepNumber();
    // Tested before the plain FirstChest case below, which would start that step over although the
    // chest has been played.
    if (TutorialManager::Reached(moment::FirstChestPlayed)) {
        TutorialManager::SetStep(step::RageBattle, 0);
    } else if (TutorialManager::Reached(moment::AmmoShopBuying)) {
        TutorialManager::SetStep(step::Completion, 0);
    } else if (at == step::FirstChest) {
        TutorialManager::SetSubStepNumber(0);
    } else if (HasScriptedBattle(at) && TutorialManager::SubStepNumber() > 0 &&
               !TutorialManager::loseInLastTutorialBattle) {
        // Reached when the player comes back from a scripted battle that was begun and not lost.
        ReportStep(at);  // the battle reported its win only once
    }
}

// What was last known, until the server answers.
void UIController::InitialMenuData() {
    const platform::Settings& stored = platform::Device().settings;
    MetalCollector->SetLevel(SharedInfo::menuData.MetalCollector.Level);
    IronMill->SetLevel(SharedInfo::menuData.IronMill.Level);
    ResourceBarController& bar = *ResourceBarController::instance;
    bar.barXP->SetValues(SharedInfo::resources.XP.Get());
    // Collect cuts the wallet to this Max, so the stored limit has to be in place before a
    // building is tapped.
    bar.barMetal->Max = stored.GetInt(PlayerPrefKeys::MenuGoldStorageMax);
    bar.barMetal->SetValues(SharedInfo::resources.Metal());
    txtDisplayName->text = stored.GetString(PlayerPrefKeys::MenuDisplayName);

    // A player who has built the garage does not see it as a building site again.
    TankShop->SetLevel(TutorialManager::StepNumber() == step::BuildGarage ? 0 : 1);
}

void UIController::ShowArena(int picture) {
    imgArena->sprite = ArenaPicture(picture);
}

void UIController::ShowSelectedTank() {
    const ProfileData& profile = SharedInfo::profileData;
    TankDisplayer->ChangeTank(profile.SelectedTankId, profile.SelectedTankSkin, profile.SelectedTankLevel);
}

void UIController::FrameStep() {
    for (const auto& [key, tankId, skin] : kSkinPreviews) {
        // The focus test keeps a digit typed into a text field from opening a preview.
        if (Input::WentDown(key) && !InputField::AnyFocused()) skinDisplayer->Show(tankId, skin);
    }

    // The clock is asked only while the shortcut is visible; once the pack has ended, the shortcut
    // is worked out anew.
    if (objOccPack->IsActive() && !OccasionPackIsOpen(clkOccPack->endTime)) ShowOccasionPackShortcut();
    if (Input::WentDown(Key::Escape) && inputEnabled && !IsCovered()) GoBack();
    // Must stay after GoBack, which needs the state of the frame before. If the clan page closes
    // by Escape, the main page is active in that same frame but this flag is still false, so no
    // quit question appears. The next press finds it true.
    wasOnMainPage_ = SceneSwitcher::instance->mainMenuPage->IsActive();
}

// A prompt would open unseen beneath a reveal.
bool UIController::IsCovered() const {
    // The level-up display is searched for in the world, because the controller holds no reference
    // to it.
    return IsDialogOpen() || skinDisplayer->HasDialog() || chestDisplayer->object().IsActive() ||
           cardDisplayer->object().IsActive() || !World::FindAll<XPLevelupController>().empty();
}

// The clan page takes the key itself, and may have left by it earlier in this frame.
void UIController::GoBack() {
    SceneSwitcher& pages = *SceneSwitcher::instance;
    if (pages.deckPage->IsActive()) {
        // Goes through the close button's handler, so that the key and a tap leave the deck page
        // in the same way.
        pages.selectBullet->btnClose_Click();
    } else if (pages.battlePassPage->IsActive()) {
        pages.ShowLastScene();
    } else if (pages.mainMenuPage->IsActive() && wasOnMainPage_) {
        ShowDialog("DialogYesNo", {Text(msg::QuitTitle), Text(msg::QuitQuestion), {this, World::RequestQuit}});
    }
}

// Launch calls this so that a line still being spoken does not run on into the menu.
void UIController::StopAllDialogs() {
    StopVoice();
}
