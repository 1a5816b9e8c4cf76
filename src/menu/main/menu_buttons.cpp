/*
 * Connects the main menu's buttons and buildings to what a tap on them does. A handler mostly
 * checks first whether the tutorial lets the control act, then opens a dialog, turns to another
 * page or loads a scene. What the next screen needs is left in SharedInfo before the change, such
 * as the place to which the shop scrolls. The battle button also moves the tutorial on, so the
 * order of its checks matters.
 */
#include "core/pages/scene_switcher.h"
#include "core/scene_names.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "garage/tanks/tank_changer.h"
#include "menu/home/building_view.h"
#include "menu/main/menu_controller.h"
#include "msg/common.h"
#include "platform/services.h"
#include "progression/quests/dialog_quest.h"
#include "shop/chests/chest_slots.h"
#include "social/profile/dialog_profile.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

bool Allowed(AccessName control = AccessName::other) {
    return CheckButtonAccess::CheckOrScold(control);
}

void Refuse(MessageId reason) {
    PlayUiSound("cancel");
    Toast(reason);
}

// The handlers call this before their access check, so refused taps are counted too.
void NoteClick(std::string_view control) {
    platform::Device().analytics.DesignEvent(fmt::format("MenuScene:Click:{}", control));
}

void OpenIfAllowed(const char* dialog) {
    if (Allowed()) DialogManager::instance->Show(dialog);
}

void GoTo(const char* scene) {
    PlayUiSound("pause");
    Scenes::Load(scene);
}

// The tests for moments already reached keep a repeated tap from setting the tutorial back to an
// earlier moment. In a step that matches none of the cases, nothing moves.
void MoveTutorialToDeck() {
    const int at = TutorialManager::StepNumber();
    if (at == step::MovementBattle && !TutorialManager::Reached(moment::DeckTour)) {
        TutorialManager::MoveTo(moment::DeckTour);
    } else if (at == step::RageBattle && !TutorialManager::Reached(moment::StartRageBattle)) {
        TutorialManager::MoveTo(moment::StartRageBattle);
    } else if (TutorialManager::IsAt(moment::UpgradeBattleButton)) {
        TutorialManager::MoveTo(moment::UpgradeDeck);
    }
}

}  // namespace

// Launch calls this after the tutorial has been resumed. The metal buildings' handlers are in
// menu_collection.cpp.
void UIController::WireButtons() {
    BattleButton->onClick.Add(this, &UIController::BattleButton_Click);
    ShopButton->onClick.Add(this, &UIController::ShopButton_Click);
    btnOccPack->onClick.Add(this, &UIController::OccasionPack_Click);
    btnLeaderboard->onClick.Add(this, [] { OpenIfAllowed("DialogLeaderboard"); });
    btnPass->onClick.Add(this, &UIController::BtnPas_Click);
    btnQuests->onClick.Add(this, &UIController::btnQuests_Click);
    btnClan->onClick.Add(this, &UIController::btnClan_Click);
    btnMenu->onClick.Add(this, &UIController::btnMenu_Click);
    btnReferralFriends->onClick.Add(this, [this] { OpenProfile(true); });
    btnProfile->onClick.Add(this, [this] { OpenProfile(false); });
    btnArena->onClick.Add(this, [] { OpenIfAllowed("DialogArena"); });
    btnTrain->onClick.Add(this, &UIController::btnTrain_Click);
    TankDisplayer->OnClick.Bind(this, &UIController::tankDisplayer_Click);
    TankShop->OnClick.Bind(this, &UIController::tankShop_OnClick);
    MetalCollector->OnClick.Bind(this, &UIController::MetalCollector_OnCLick);
    IronMill->OnClick.Bind(this, &UIController::IronMill_OnClick);
    CoffeeShop->OnClick.Bind(this, &UIController::CoffeeShop_OnCLick);
}

void UIController::BattleButton_Click() {
    // The ammo list is asked for only when the button may act. If it is not there, the tap ends
    // without a message.
    if (!Allowed(AccessName::menuBattleBtn) || !SceneSwitcher::instance->HasAmmoList()) return;
    // Tested before the tutorial moves on: the lesson lets the battle button act only before its move, so moving on
    // without opening the deck page would leave the player with a button that refuses every tap.
    if (SharedInfo::playerInfo.PlayerTanks.empty()) return;
    MoveTutorialToDeck();
    // The flag is shared state, so it is cleared here in case an earlier choice left it set.
    SharedInfo::battleData.TrainMode = false;
    PlayUiSound("pause");

    // The first time that a win would bring no chest, the player is told.
    platform::Settings& stored = platform::Device().settings;
    // The notice needs both a full set of slots and a missing key. Only the key's presence is
    // tested, so the stored text itself does not matter.
    if (!chestSlot->IsFull() || stored.HasKey(PlayerPrefKeys::FirstSlotFulled)) {
        return SceneSwitcher::instance->ShowSelectWeapon();
    }
    stored.SetString(PlayerPrefKeys::FirstSlotFulled, "X");
    // Given to both OK and cancel, so that either answer leads on to the weapon page.
    const DialogAction goOn{SceneSwitcher::instance.get(), &SceneSwitcher::ShowSelectWeapon};
    ShowDialog("DialogChestSlotFull", {.OKAction = goOn, .CancelAction = goOn});
}

void UIController::ShopButton_Click() {
    NoteClick("Shop");
    if (!Allowed()) return;
    // Without this, the shop would still be told to scroll to the place that OccasionPack_Click
    // had set.
    SharedInfo::ShopSceneScrollTo.clear();
    GoTo(SceneName::Shop);
}

void UIController::OccasionPack_Click() {
    // The step is tested first, so that an early tap is dropped before the access check can react
    // to it.
    if (TutorialManager::StepNumber() < step::Completion || !Allowed()) return;
    SharedInfo::ShopSceneScrollTo = "OccasionPacks";
    Scenes::Load(SceneName::Shop);
}

void UIController::BtnPas_Click() {
    if (!Allowed()) return;
    const auto& pass = SharedInfo::cache.CacheBattlePass.currentPass;
    // A pass with id -1 is treated like no pass at all.
    if (!pass || pass->id == -1) return Refuse(msg::NoBattlePass);
    SceneSwitcher::instance->ShowBattlePass();
}

void UIController::btnQuests_Click() {
    NoteClick("Quest");
    if (!Allowed()) return;
    auto& dialog = ShowDialog<DialogQuest>("DialogQuest");
    // The count is a snapshot taken now; the dialog also works with the menu's own card and chest
    // displayers.
    dialog.completedAchivementsCount = UnclaimedAchievements();
    dialog.cardDisplayer = cardDisplayer;
    dialog.chestDisplayer = chestDisplayer;
}

void UIController::btnClan_Click() {
    // The clan depends on the tutorial step alone and does not go through the access check that
    // the other pages use.
    if (TutorialManager::StepNumber() < step::Finished) return Refuse(msg::LockedForNow);
    SceneSwitcher::instance->ShowClan();
    PlayUiSound("pause");
}

void UIController::btnMenu_Click() {
    if (!Allowed()) return;
    PlayUiSound("pause");
    // The button's position is passed along so that the submenu can open next to it, without the
    // dark panel.
    ShowDialog("DialogBoxSubMenu", {.defaultPosition = btnMenu->object().Position(), .hideDarkPanel = true});
}

// Serves two buttons: the friends button passes true and the profile button false.
void UIController::OpenProfile(bool showReferralFriends) {
    if (!Allowed()) return;
    auto& profile = ShowDialog<DialogProfile>("DialogProfile");
    profile.cardDisplayer = cardDisplayer;
    profile.Initial(chestDisplayer, gemGift, metalGift, showReferralFriends);
}

// The tap is counted and then refused, whatever the player's progress.
void UIController::btnTrain_Click() {
    NoteClick("Campain");
    Refuse(msg::ComingSoon);
}

void UIController::tankDisplayer_Click() {
    if (!Allowed(AccessName::menuTankShop)) return;
    if (!TutorialManager::IsOver() && TutorialManager::SubStepNumber() == moment::GarageCircled.subStep)
        return BuildGarage();
    GoTo(SceneName::Garage);
}

void UIController::tankShop_OnClick() {
    if (!Allowed(AccessName::menuTankShop)) return;
    // While the tutorial points at the garage, the tap builds it instead of entering it.
    if (TutorialManager::IsAt(moment::GarageCircled)) return BuildGarage();
    GoTo(SceneName::Garage);
}

void UIController::CoffeeShop_OnCLick() {
    // Refuses in both cases; the access check only picks the reason. It uses Check and not
    // CheckOrScold, since Refuse already gives the message.
    Refuse(CheckButtonAccess::Check(AccessName::menuAmmoShop) ? msg::ComingSoon : msg::LockedForNow);
}
