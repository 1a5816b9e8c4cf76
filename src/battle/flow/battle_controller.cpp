/*
 * Keeps the battle screen up to date frame by frame and finds the tank or panel that belongs to a
 * player or team. Each frame steps the clock, refreshes the readouts from the tanks, and then
 * drives the opponents if the phase is Move. `_gameStatus` decides what is shown and whether a
 * touch may aim. Phases are also compared with < and >=, so the order of the enum's values
 * matters.
 */
#include "battle/flow/battle_controller.h"

#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/controls/touch_surface.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "engine/input/input.h"
#include "platform/services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/dialogs/dialog_manager.h"

void InputManager::FrameStep() {
    // The steps below use `player` without checking it again.
    if (!player) return;  // the set-up failed, and the scene is on its way out
    StepClock();
    ShowReadouts();
    if (_gameStatus == GameStatus::Move) DriveOpponents();
    if (Input::WentDown(Key::Escape) && !IsDialogOpen()) Surrender();
}

void InputManager::ShowReadouts() {
    aim->ShowAim();
    FuelBar->SetHealth(ToInt(player->Oil()));
    // Until the server's rage for this turn is in, the sum of the stored rage and the gain so far
    // is only displayed. `player->rage` stays as it was, so the gain is not added again each
    // frame.
    if (_gameStatus == GameStatus::Shot && !rageRecieved) {
        ShowRage(player->rage.Get() + Shellik::newRageValue[player->ID]);
    }
    if (_gameStatus < GameStatus::Move) return;
    PanelOfTeam(player->Team).SetHealth(ToInt(player->health()));
    OpponentPanel().SetHealth(ToInt(Opponent().health()));
}

void InputManager::ShowRage(int value) {
    if (TutorialManager::StepNumber() != step::MovementBattle) deckManager->SetRage(value);
}

// Unlike `ShowRage`, this also stores the value. In the MovementBattle step of the tutorial
// neither happens.
void InputManager::SetRageValue(int value) {
    ShowRage(value);
    if (TutorialManager::StepNumber() != step::MovementBattle) player->rage = value;
}

void InputManager::ShowTankItems() {
    for (const TankController* tank : Tanks()) {
        if (auto* panel = PanelOf(tank->ID)) panel->SetEffectiveBullets(tank->tankItems);
    }
}

void InputManager::ActiveFiringControl(bool active) {
    if (!active) return deckManager->Disable();  // which locks the aiming buttons too
    deckManager->Enable();
    // The cards come back even while the player's target is locked, but the aiming control does
    // not.
    if (!player->Lock_Target()) AimingControll::instance->Enable();
}

void InputManager::screenCollisionChecker_MouseDown(Vec2 position, bool mouseIsDown) {
    // Asked before the returns, so the touch controller hears of releases too.
    const auto point = touchController->FieldPoint(position, mouseIsDown);
    // A release gets through in every phase and without a field point, so a drag cannot stay held
    // when the phase changes under the finger.
    if (!mouseIsDown) return aim->Release();
    if (!point) return;
    if (_gameStatus == GameStatus::Target && !deckManager->btnFirePressed) aim->Drag(*point);
}

// The server gives up a bot battle that has been quiet for long, so ask when the player comes back.
void InputManager::Paused(bool paused) {
    if (paused) isPaused = true;
    // A resume counts only after a pause was noted, so a repeated resume sends no second ping.
    // Once the battle has ended nothing is sent.
    if (paused || !isPaused || _gameStatus >= GameStatus::End) return;
    isPaused = false;
    if (AIMode && TutorialManager::IsOver()) SendPing(StillThere);
}

float InputManager::GetPlayerDamageMultiplier() const {
    // Neutral factor while there is no player tank.
    return player ? player->damageMultiply : 1;
}

std::vector<TankController*> InputManager::Tanks() const {
    std::vector<TankController*> tanks;
    for (const auto& bot : Bots) tanks.push_back(&*bot);
    if (player) tanks.push_back(&*player);
    return tanks;
}

TankController* InputManager::GetBotByID(const std::string& playerID) const {
    const auto* bot = FindIf(Bots, [&](const auto& tank) { return tank->ID == playerID; });
    return bot ? bot->get() : nullptr;
}

TankController* InputManager::TankOf(const std::string& playerId) const {
    return player && player->ID == playerId ? player.get() : GetBotByID(playerId);
}

HealthBarController* InputManager::PanelOf(const std::string& playerId) const {
    // Both panels are dereferenced unchecked, so the scene's layout must have filled them before
    // any look-up.
    for (const auto& panel : {healthBarController1, healthBarController2}) {
        if (panel->PlayerId == playerId) return panel.get();
    }
    return nullptr;
}

HealthBarController& InputManager::PanelOfTeam(int team) const {
    // Any team other than 1 gets the second panel.
    return team == 1 ? *healthBarController1 : *healthBarController2;
}

HealthBarController& InputManager::OpponentPanel() const {
    return PanelOfTeam(player->Team == 1 ? 2 : 1);
}

void InputManager::Note(std::string_view designEvent) {
    platform::Device().analytics.DesignEvent(designEvent);
}
