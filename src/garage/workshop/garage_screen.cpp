/*
 * Runs the garage screen. Launch wires the controls and then asks the server for the player's
 * ammo; that reply starts the request for the tanks, and the tanks fill the carousel and lift the
 * waiting veil. From then on the carousel drives the choice: the card it settles on is shown, and
 * a tank that isn't locked is also sent to the server as selected. The shared playerInfo and
 * profileData hold what is owned and selected, and the tutorial's current step decides which path
 * loading and leaving take.
 */
#include "garage/workshop/garage_screen.h"

#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "garage/tanks/swipe_input.h"
#include "garage/tanks/tank_changer.h"
#include "garage/tanks/tank_selection.h"
#include "garage/upgrade/tank_reveal.h"
#include "garage/workshop/carousel.h"
#include "garage/workshop/garage_dialogs.h"
#include "msg/garage.h"
#include "tutorial/button_access.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/sound/voice_manager.h"
#include "ui/text/message_manager.h"
#include "ui/text/text.h"

using SharedInfo::cache;
using SharedInfo::playerInfo;
using SharedInfo::profileData;

namespace {

constexpr int kFirstEnemyTank = 50;  // the tutorial's enemies are in the catalogue, but never the player's
constexpr int kLastEnemyTank = 51;
constexpr int kMechanicLines = 6;
constexpr float kFirstLineDelay = 2;
constexpr float kLinePeriod = 45;

// In the order in which they unlock.
std::vector<C_TankInfo> TanksOnShow() {
    std::vector<C_TankInfo> rows = cache.AllTanks;
    std::erase_if(rows, [](const C_TankInfo& row) {
        return row.Level != 1 || row.Id == kFirstEnemyTank || row.Id == kLastEnemyTank;
    });
    // Tanks with the same requirement keep their catalogue order.
    std::ranges::stable_sort(rows, {}, &C_TankInfo::LevelRequire);
    return rows;
}

// Reaching the required level exactly is enough. A tank without a level 1 row in the catalogue is
// never reachable.
bool IsReachable(int tankId) {
    const C_TankInfo* first = cache.FindTank(tankId, 1);
    return first && profileData.XPLevel >= first->LevelRequire;
}

// An owned tank is never locked, even if the player's level is below its requirement.
bool IsLocked(int tankId) {
    return !playerInfo.FindTank(tankId) && !IsReachable(tankId);
}

int OwnedLevel(int tankId) {
    const C_PlayerTank* owned = playerInfo.FindTank(tankId);
    return owned ? owned->Level : 0;
}

}  // namespace

void TankShopController::Launch() {
    if (TutorialManager::StepNumber() == step::ChooseTank) TutorialManager::MoveTo(moment::GarageWelcome);
    if (TutorialManager::StepNumber() >= step::Completion) StartSmallTalk();
    WireControls();

    // The replies are bound before the first request goes out, which happens without delay. The
    // request then repeats every second until a reply cancels it.
    client().requestPlayerAmmoComplete.Bind(this,
                                            [this](const auto& owned, auto&&...) { RequestPlayerAmmoComplete(owned); });
    client().RequestPlayerTankComplete.Bind(this, &TankShopController::RequestPlayerTankComplete);
    client().changePlayerTankComplete.Bind(this, &TankShopController::ChangePlayerTankComplete);
    client().UpdateTankComplete.Bind(this, &TankShopController::UpdateTankComplete);
    InvokeRepeating("RequestPlayerAmmo", 0, 1, [] { client().RequestPlayerAmmo(); });
}

void TankShopController::WireControls() {
    touchController->SlideLeft.Bind(this, &TankShopController::PrevTank);
    touchController->SlideRight.Bind(this, &TankShopController::NextTank);
    touchController->OnClick.Bind(this, &TankShopController::touch_Click);
    snapScroll->OnChange.Bind(this, &TankShopController::snapScroll_OnChange);
    snapScroll->OnTap.Bind(this, &TankShopController::SelectTank_Click);

    btnBack->onClick.Add(this, &TankShopController::btnBack_Click);
    // Past the access check, this does the same as a tap on the room.
    btnBuyUpgrade->onClick.Add(this, [this] {
        if (CheckButtonAccess::CheckOrToast(AccessName::tankShopBuybtn)) touch_Click();
    });
    btnDisplayTankInfo->onClick.Add(this, [this] {
        // The dialog's Launch reads these two fields, so they must be set before it runs, right
        // after the dialog is made.
        auto& dialog = ShowDialog<DialogTankInfo>("DialogtankInfo");
        dialog.TankId = selectedTankId;
        dialog.TankLevel = OwnedLevel(selectedTankId);
    });
    btnDisplayDriverInfo->onClick.Add(
        this, [this] { ShowDialog<DialogCharacterInfo>("DialogCharacterInfo").TankId = selectedTankId; });
}

void TankShopController::FrameStep() {
    // Escape goes to the reveal while that is enabled and otherwise acts as the back button. With
    // a dialog open it does nothing here.
    if (Input::WentDown(Key::Escape) && !IsDialogOpen()) {
        TankUpdater::instance->isEnabled ? TankUpdater::instance->Click() : btnBack_Click();
    }
    // At -1 there is no earlier level to compare with, so the level is just recorded. A jump from
    // 4 to 6 unlocks the tanks of levels 5 and 6.
    if (lastXpLevel != -1 && profileData.XPLevel > lastXpLevel) UnlockTanks(lastXpLevel + 1, profileData.XPLevel);
    lastXpLevel = profileData.XPLevel;
}

void TankShopController::RequestPlayerAmmoComplete(std::vector<C_PlayerAmmo> owned) {
    playerInfo.PlayerAmmoes = std::move(owned);
    // Several requests may be out before the first reply arrives. A later reply still refreshes
    // the ammo but must not start the next stage again.
    if (!IsInvoking("RequestPlayerAmmo")) return;
    CancelInvoke("RequestPlayerAmmo");
    if (TutorialManager::StepNumber() != step::ChooseTank) {
        InvokeRepeating("RequestPlayerTank", 0, 1, [] { client().RequestPlayerTank(); });
        return;
    }
    // At this tutorial step no tanks are requested: three starters go through the same handler as
    // a server reply would.
    std::vector<C_PlayerTank> starters;
    for (const int tankId : {1, 3, 6}) starters.emplace_back().TankId = tankId;
    RequestPlayerTankComplete(starters);
}

void TankShopController::RequestPlayerTankComplete(const std::vector<C_PlayerTank>& owned) {
    CancelInvoke("RequestPlayerTank");
    playerInfo.PlayerTanks = owned;
    std::erase_if(playerInfo.PlayerTanks, [](const C_PlayerTank& tank) { return tank.TankId == 0; });
    for (C_PlayerTank& tank : playerInfo.PlayerTanks) tank.Deck.reset();
    snapScroll->Initialize(TanksOnShow(), playerInfo.PlayerTanks);
    // The veil is up only until the first list is shown, so a repeated reply rebuilds the cards
    // without resetting the player's choice.
    if (Waiting->IsActive()) ShowFirstTank();
}

void TankShopController::ShowFirstTank() {
    // With nothing selected yet, the catalogue's first tank at level 1 is taken. If the catalogue
    // is empty too, the id stays 0 and the next lines fall back to tank 1 at level 1.
    if (profileData.SelectedTankId == 0 && !cache.AllTanks.empty()) {
        profileData.SelectedTankId = cache.AllTanks.front().Id;
        profileData.SelectedTankLevel = 1;
    }
    selectedTankId = std::max(profileData.SelectedTankId, 1);
    DisplayTankInfo(selectedTankId, profileData.SelectedTankId < 1 ? 1 : profileData.SelectedTankLevel);
    Waiting->SetActive(false);

    // Reading the wish also resets it to -1, so it counts for one visit. Without a wish, or
    // without a card for it, the row goes to the selected tank.
    const int wanted = snapScroll->GetTankId(std::exchange(SharedInfo::TankShopScrollToTankId, -1));
    snapScroll->DoScroll(wanted >= 0 ? wanted : snapScroll->GetTankId(selectedTankId));
}

void TankShopController::StartSmallTalk() {
    TutorialManager::Disable();
    tamirkarCharacter->FollowVoice();
    audioDialogId = Random::Range(1, kMechanicLines);
    // The timed lines are played in Persian only; in other languages the setup above is all that
    // happens.
    if (CurrentLanguage() != Languages::Persian) return;
    InvokeRepeating("PlayTamirkaarDialogs", kFirstLineDelay, kLinePeriod, &TankShopController::PlayTamirkaarDialogs);
}

void TankShopController::PlayTamirkaarDialogs() {
    // Starts over after the sixth line.
    if (audioDialogId > kMechanicLines) audioDialogId = 1;
    tamirkarCharacter->dialogText->text = Text(msg::FirstMechanicLine + (audioDialogId - 1));
    // The number goes up only after the text and the voice have both used it, so they stay on the
    // same line: number 1 shows FirstMechanicLine and plays Mechanic_1.
    PlayVoice("Mechanic_" + std::to_string(audioDialogId++));
}

void TankShopController::btnBack_Click() {
    CancelInvoke("PlayTamirkaarDialogs");
    StopVoice();
    if (!CheckButtonAccess::CheckOrToast(AccessName::tankShopExitBtn)) return;
    PlayUiSound("close");
    // Outside the tank-choosing step the menu loads at once. Within it, leaving works at
    // GarageGoBack alone, and the menu waits until the server has confirmed the next step.
    if (TutorialManager::StepNumber() != step::ChooseTank) {
        Scenes::Load(SceneName::MainMenu);
    } else if (TutorialManager::IsAt(moment::GarageGoBack)) {
        client().nextTutorialStepComplete.Bind(this, [this] {
            CancelInvoke("NextTutorialStep");
            Scenes::Load(SceneName::MainMenu);
        });
        InvokeRepeating("NextTutorialStep", 0, 1, [] { client().NextTutorialStep(step::ChooseTank); });
        // Leaves GarageGoBack, so a second press while waiting does not start the request again.
        TutorialManager::MoveTo(moment::GarageLeaving);
    }
}

bool TankShopController::IsBusy() const {
    return Waiting->IsActive() || IsDialogOpen();
}

// A swipe over the room only says which way the next tank drives in; the carousel does the choosing.
void TankShopController::NextTank() {
    if (!IsBusy()) AnimateToRight = true;
}

void TankShopController::PrevTank() {
    if (!IsBusy()) AnimateToRight = false;
}

void TankShopController::snapScroll_OnChange(int tankId, bool toRight) {
    PlayUiSound("build_pickup_05");
    AnimateToRight = toRight;
    selectedTankId = tankId;
    // The tutorial goes back and forth as cards settle: a reachable tank opens the way out, and
    // moving on to an unreachable one takes it back to picking.
    if (TutorialManager::IsAt(moment::PickTank) && IsReachable(tankId)) {
        TutorialManager::MoveTo(moment::GarageGoBack);
    } else if (TutorialManager::IsAt(moment::GarageGoBack) && !IsReachable(tankId)) {
        TutorialManager::MoveTo(moment::PickTank);
    }
    // A locked tank is displayed at level 0 without telling the server; any other is selected
    // right away.
    IsLocked(tankId) ? DisplayTankInfo(tankId, 0) : SelectTank_Click(tankId);
}

void TankShopController::SelectTank_Click(int tankId) {
    if (IsLocked(tankId)) return touch_Click();
    client().ChangePlayerTank(tankId);
    selectedTankId = tankId;
    // Shown at once from the local data, before the server answers. A reachable tank that isn't
    // owned yet counts as level 1.
    DisplayTankInfo(tankId, std::max(OwnedLevel(tankId), 1));
}

void TankShopController::ChangePlayerTankComplete(const C_PlayerTank& tank) {
    if (TutorialManager::IsAt(moment::AwaitingTankChoice)) {
        client().NextTutorialStep(step::MovementBattle);
        TutorialManager::NextSubStep();
    }
    // The profile takes over every confirmed tank, whichever card is in the middle now.
    SelectInProfile(tank);
    // By now the player may have moved on to another card.
    if (tank.TankId == selectedTankId) DisplayTankInfo(tank.TankId, tank.Level);
}

void TankShopController::DisplayTankInfo(int tankId, int tankLevel) {
    const C_PlayerTank* owned = playerInfo.FindTank(tankId);
    // At level 0 this is the level 1 row, so a locked tank is dark while its first requirement is
    // above the player's level.
    const C_TankInfo* next = cache.FindTank(tankId, tankLevel + 1);
    const bool dark = IsLocked(tankId) && next && next->LevelRequire > profileData.XPLevel;
    // The direction and the darkness are set before ChangeTank, which brings in the new model.
    TankDisplayer->AnimateToRight = AnimateToRight;
    TankDisplayer->DarkDraw = dark;
    TankDisplayer->ChangeTank(tankId, owned ? owned->selectedSkin : "", tankLevel);
    TankDisplayer->SetDark(dark);
    txtTankName->text = MessaageManager::GetTankName(tankId);

    // There is no level 0 row, so a locked tank shows its level 1 figures.
    const C_TankInfo* row = cache.NearestTank(tankId, std::max(tankLevel, 1));
    if (!row) return;
    txtDeckCount1->text = std::to_string(row->DeckCount.Get());
    txtPayload->text = std::to_string(row->Payload);
    txtTankLevel->text = std::to_string(row->Level);
    txtTankType->text = MessaageManager::GetTankType(row->tankType);
    bars.Show(*row, next);
}

void TankShopController::UnlockTanks(int fromLevel, int toLevel) {
    for (const C_TankInfo& row : TanksOnShow()) {
        // Both ends of the range count. Skipping tanks already in the list keeps a tank from being
        // added twice.
        if (row.LevelRequire < fromLevel || row.LevelRequire > toLevel || playerInfo.FindTank(row.Id)) continue;
        // Added locally, without waiting for the server, so IsLocked treats the tank as owned from
        // here on. The card is updated after that.
        playerInfo.PlayerTanks.emplace_back().TankId = row.Id;
        snapScroll->BuyTank(row.Id);
    }
}
