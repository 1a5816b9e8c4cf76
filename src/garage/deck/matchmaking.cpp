/*
 * Takes the player from the start button to a battle, or back to the page. A tap passes the
 * tutorial's check, the light-deck warning, the empty-deck check and the notice of spent rewards;
 * a dialog on the way ends the call, and its action resumes the chain behind that check.
 * _ContinueStartBattle then saves and copies the deck, closes the doors and sets one of three
 * timers: for a scripted battle, for a plain scene load without a socket, or for repeated
 * JoinBattle requests. EndSearch undoes the wait.
 */
#include "core/pages/scene_switcher.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/sign_in/restart.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "garage/deck/deck_card.h"
#include "garage/deck/deck_screen.h"
#include "garage/deck/tutorial_decks.h"
#include "menu/bars/resource_bar.h"
#include "menu/home/menu_dialogs.h"
#include "msg/deck.h"
#include "platform/services.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

constexpr int kLightDeckPercent = 70;
constexpr float kFirstRequestDelay = 2;
constexpr float kScriptedSearchSeconds = 3;
constexpr int kLeftSearch = 1;

bool TutorialAllowsStart() {
    const int current = TutorialManager::StepNumber();
    return current != step::AmmoUpgrade &&
           (current != step::MovementBattle || TutorialManager::IsAt(moment::StartFirstBattle));
}

bool TutorialAwaitsStart() {
    return TutorialManager::IsAt(moment::StartFirstBattle) || TutorialManager::IsAt(moment::StartRageBattle) ||
           TutorialManager::IsAt(moment::LastBattleButton);
}

}  // namespace

void SelectBullet::ListenToServer() {
    socket = SignalRConnectionController::instance;
    // Without a connection the page still works: the start then loads the battle scene by itself,
    // and cancelling ends the search at once.
    if (!socket) return;
    socket->joinBattleError.Bind(this, &SelectBullet::EndSearch);
    socket->WaitForServerUpdate.Bind(this, &SelectBullet::WaitForServerUpdate);
    socket->DoLogin.Bind(this, RestartSignIn);
    socket->leftSearchComplete.Bind(this, &SelectBullet::leftSearchComplete);
    // The counter is one byte, so it returns to 0 after 128 of these steps. EndSearch resets it
    // for the next search.
    socket->increaseReqNumber.Bind(this, [this] { callCount += 2; });
}

void SelectBullet::btnStartBattle_Click() {
    if (isLoading || searching_) return;
    if (!TutorialAllowsStart()) return CheckButtonAccess::Scold();
    // The checks below read usedWeight and btnStartBattleEnabled, which must already count the
    // card in flight.
    if (isReplacing) CompleteSwap();
    if (TutorialAwaitsStart()) TutorialManager::NextSubStep();
    if (TutorialManager::StepNumber() >= step::Completion && WarnOfLightDeck()) return;
    _ContinueStartBattle0();
}

// Once for each spell of light decks.
bool SelectBullet::WarnOfLightDeck() {
    auto& settings = platform::Device().settings;
    // Whole-number form of a 70 percent limit: with a payload of 100, a weight of 69 warns and 70
    // does not. Reaching the limit deletes the key, which arms the warning for the next light
    // deck.
    if (usedWeight * 100 >= Payload() * kLightDeckPercent) {
        settings.DeleteKey(PlayerPrefKeys::LowAmmoPayloadDisplayed);
        return false;
    }
    if (settings.HasKey(PlayerPrefKeys::LowAmmoPayloadDisplayed)) return false;
    ShowDialog("DialogLowPayload", {.OKAction = {this, &SelectBullet::_ContinueStartBattle0}}).PreventExit = true;
    settings.SetInt(PlayerPrefKeys::LowAmmoPayloadDisplayed, 1);
    return true;
}

void SelectBullet::_ContinueStartBattle0() {
    SharedInfo::battleData.AIAmmoList.clear();
    if (!btnStartBattleEnabled) {
        Toast(msg::DeckIsEmpty);
        PlayUiSound("cancel");
    } else if (!TellOfSpentRewards()) {
        _ContinueStartBattle();
    }
}

// Once a day.
bool SelectBullet::TellOfSpentRewards() {
    auto& settings = platform::Device().settings;
    const SceneSwitcher& switcher = *SceneSwitcher::instance;
    if (!RewardsSpentToday()) {
        settings.DeleteKey(PlayerPrefKeys::BattleRewardCompleted);
        return false;
    }
    if (settings.HasKey(PlayerPrefKeys::BattleRewardCompleted)) return false;
    settings.SetString(PlayerPrefKeys::BattleRewardCompleted, "X");
    // Either button goes on to the battle, as the dialog only informs.
    const DialogAction goOn{this, &SelectBullet::_ContinueStartBattle};
    ShowDialog<DialogNoMetalReward>("DialogNoMetalReward", {.OKAction = goOn, .CancelAction = goOn})
        .Initial(switcher.battleMetalRewardResetTime);
    return true;
}

void SelectBullet::_ContinueStartBattle() {
    // The dialogs call this directly, past the check in btnStartBattle_Click.
    if (searching_) return;
    SaveDeck();
    SharedInfo::bullets.clear();
    // Empty slots are copied too, so positions in the battle's list match those in the deck.
    // SaveDeck ran first because it may still put a card into a slot.
    for (const auto& slot : bullets) SharedInfo::bullets.push_back(slot->bulletInfo);
    SceneSwitcher::instance->CloseDoor(false, "");
    ResourceBarController::instance->Hide();
    SceneSwitcher::instance->LoadBattleScene();
    SetSearching(true);

    if (HasScriptedBattle(TutorialManager::StepNumber())) {
        Invoke("TutorialJoinBattleComplete", kScriptedSearchSeconds, &SelectBullet::TutorialJoinBattleComplete);
    } else if (!socket) {
        Invoke("TestLoad", 1, [] { Scenes::Load(SceneName::Battle); });
    } else {
        InvokeRepeating("FindEnemy", kFirstRequestDelay, 1, &SelectBullet::FindEnemy);
    }
}

void SelectBullet::SetSearching(bool searching) {
    searching_ = searching;
    searchPanel->SetActive(searching);
    // A scripted battle can't be called off.
    btnCancelJoinBattle->object().SetActive(!HasScriptedBattle(TutorialManager::StepNumber()));
}

void SelectBullet::FindEnemy() {
    if (socket) socket->JoinBattle(callCount, DeckIds());
}

void SelectBullet::btnCancelJoinBattle_Click() {
    // With a connection the search goes on until the server answers; only the status kLeftSearch
    // ends it.
    if (socket) {
        socket->LeftSearch();
    } else {
        EndSearch();
    }
}

void SelectBullet::leftSearchComplete(int status) {
    if (status == kLeftSearch) EndSearch();
}

void SelectBullet::EndSearch() {
    callCount = 0;
    CancelInvoke("FindEnemy");
    CancelInvoke("TestLoad");
    SetSearching(false);
    ResourceBarController::instance->Show();
    SceneSwitcher::instance->OpenDoor();
    Start(EnableStartBattleButton());
}

// No second start while the doors open.
Sequence SelectBullet::EnableStartBattleButton() {
    btnStartBattle->object().SetActive(false);
    co_await Seconds(1);
    btnStartBattle->object().SetActive(true);
}

void SelectBullet::WaitForServerUpdate() {
    EndSearch();
    // EndSearch stops only the two search timers by name; this also stops the scripted battle and
    // the dealer's lines.
    CancelAllInvokes();
    ShowDialog("DialogServerUpdating", {.CancelAction = DialogAction::Unowned(RestartSignIn)});
}

void SelectBullet::TutorialJoinBattleComplete() {
    if (!HasScriptedBattle(TutorialManager::StepNumber())) return;
    const ProfileData& profile = SharedInfo::profileData;
    SetUpScriptedBattle(TutorialManager::StepNumber(),
                        *SharedInfo::cache.NearestTank(myTank->Id, profile.SelectedTankLevel));
    SceneSwitcher::instance->ShowBattleScene();
}
