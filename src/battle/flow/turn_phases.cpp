/*
 * Steers a turn through its phases and keeps the clock. `StepClock` counts down and lets the
 * current phase check whether it is over; the `SetGameModeTo` methods then swap the controls,
 * restart the clock and change the status. Against the bot the game asks for the next phase
 * itself, while online a phase also needs the data received from the server. `SetGameStatus` is
 * the one place here where the phase changes, so the tanks hear of it too.
 */
#include "battle/field/controls/aiming_panel.h"
#include "battle/field/controls/move_joystick.h"
#include "battle/field/controls/player_aim.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/phase_banner.h"
#include "battle/flow/hud/phase_clock.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/shot/field_object.h"
#include "battle/shot/projectile.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "msg/battle_flow.h"
#include "net/battle_terms.h"
#include "tutorial/tutorial_manager.h"
#include "ui/sound/sfx_manager.h"
#include "ui/text/text.h"

namespace {

// Keeps the power and angle readout this far from the left and right edges of the canvas.
constexpr float kReadoutMargin = 75;

}  // namespace

void InputManager::SetGameStatus(GameStatus phase) {
    if (phase != _gameStatus) CancelInvoke(kPhaseReport);  // the server's answer has moved the phase on
    _gameStatus = phase;
    for (TankController* tank : Tanks()) tank->SetGameStatus(phase);
    ShowTankItems();
}

// Sets both the length, which the dial needs as its full mark, and the time left. It does not set
// the clock running; that is up to `runTimer`.
void InputManager::StartClock(int seconds) {
    maxTime = seconds;
    newTime = static_cast<float>(seconds);
}

// Once the battle is decided nobody is waited for any more, and the dial should not say so.
void InputManager::StopClock() {
    runTimer = false;
    newTime = -1;
}

void InputManager::StepClock() {
    if (_gameStatus == GameStatus::Loading) return;
    // The time may fall below zero and goes on falling, so the checks below compare with `<` or
    // `<=`, never with an exact 0.
    if (runTimer) newTime -= Time::Delta();

    switch (_gameStatus) {
        case GameStatus::Starting:
            if (newTime < 0) BeginFirstTurn();
            break;
        case GameStatus::Move:
            FollowJoystick();
            CheckMoveEnd();
            break;
        case GameStatus::Target: CheckTargetEnd(); break;
        case GameStatus::Shot: CheckShotEnd(); break;
        case GameStatus::End: CheckResult(); break;
        // Other phases leave the dial as it is.
        default: return;
    }
    clock->Show(_gameStatus, newTime, maxTime);
}

void InputManager::BeginFirstTurn() {
    player->SetOil(player->MaxOil);
    if (TutorialManager::IsAt(moment::Entrance)) {
        IntroduceAiming();
    } else {
        SetGameModeToMove();
    }
    // Starts the full time again with the length now in `maxTime`; after `SetGameModeToMove` that
    // is the time for moving.
    StartClock(maxTime);
}

void InputManager::SetGameModeToMove() {
    if (TutorialManager::IsAt(moment::MovementBattleBegins) || TutorialManager::IsAt(moment::RageBattleBegins))
        PauseForLesson();
    aiAmmoRecieved = rageRecieved = _SendAIRequestNextTurn = false;
    // Done before the return below, so it also happens on a repeated call. That does no harm,
    // because banking empties what it has counted.
    BankRage();
    FuelBar->LerpTime = 1;  // it filled slowly during the entrance; from now on it keeps up with the tank
    if (_gameStatus == GameStatus::Move) return;

    showStarCalled = HealthDoneRecieved = false;
    // Forgets last turn's positions, so that online the target phase has to wait for new ones.
    lastPlayersPosition.reset();
    StartClock(terms::kMoveSeconds);
    fuelBarAnimator->SetBool("Show", true);
    moveJoystick->Show();
    PlayUiSound("turnNotif");
    gameModeDisplayer->SetMode(GameStatus::Move, turnNumber);
    txtTurnNumber->text = Text(msg::TurnNumber, turnNumber);

    SetGameStatus(GameStatus::Move);
    const auto startTurn = [this](TankController& tank) {
        // The tank must know the new number before its `NextTurn` runs.
        tank.turnNumber = turnNumber;
        tank.NextTurn();
    };
    startTurn(*player);
    for (const auto& bot : Bots) startTurn(*bot);
    ShowTankItems();
    for (const auto& thing : InBattleInteractableObject::All()) thing->NextMove(turnNumber);
}

// Against the bot, the damage wasted in the last turn becomes rage here. Online the server has added it already.
void InputManager::BankRage() {
    auto& wasted = Shellik::newRageValue;
    if (AIMode && TutorialManager::StepNumber() != step::MovementBattle) {
        // With 30 rage and 12 wasted, the player starts the turn with 42. The bots' share is
        // cleared as it is added, the player's at the end.
        SetRageValue(player->rage.Get() + wasted[player->ID]);
        for (const auto& bot : Bots) bot->rage += std::exchange(wasted[bot->ID], 0);
    }
    // Outside the condition, so the player's share is also dropped online and in the movement
    // lesson, where it is not added.
    wasted[player->ID] = 0;
}

void InputManager::FollowJoystick() {
    using enum MoveJoystick::MoveJoystickDirection;
    // Letting go of the stick stops the tank and takes the warning away, even when the tank is out
    // of fuel.
    if (moveJoystick->direction == None) {
        fuelWarning->SetActive(false);
        return player->StopMove();
    }
    if (player->Lock_Move()) return;
    if (player->Oil() == 0) fuelWarning->SetActive(true);
    moveJoystick->direction == Left ? player->MoveLeft() : player->MoveRight();
}

void InputManager::CheckMoveEnd() {
    // The stick goes away when the time is up, though the phase lasts until the next one is set.
    if (newTime <= 0) moveJoystick->Hide();
    if (!AIMode) return ReportMove();
    if (newTime <= 0) PingUntilAnswered("AIRequestTargetMode", &InputManager::AIRequestTargetMode);
}

void InputManager::SetGameModeToTarget() {
    fuelWarning->SetActive(false);
    // A decided battle does not go back to aiming, and a repeated call does not restart the clock.
    if (_gameStatus == GameStatus::Target || _gameStatus == GameStatus::End) return;
    StartClock(terms::kTargetSeconds);
    // Online the phase waits here for the positions. The clock has been restarted by then, but the
    // status is still the old one, so a later call can carry on.
    if (!AIMode && !lastPlayersPosition) return;
    if (TutorialManager::IsAt(moment::Driving)) PauseForLesson();

    lastPlayersTarget.reset();
    // Comes before the aiming controls are shown, since the readout is placed where the player's
    // tank stands.
    if (!AIMode) PlaceTanks();
    HideDrivingControls();
    ShowAimingControls();
    gameModeDisplayer->SetMode(GameStatus::Target, turnNumber);
    for (const auto& thing : InBattleInteractableObject::All()) thing->NextTarget();
    SetGameStatus(GameStatus::Target);
}

void InputManager::CheckTargetEnd() {
    if (!AIMode) return ReportTarget();
    const TankController& bot = Opponent();
    // A bot with a locked shot is never ready, so the time runs out in full. In the movement
    // lesson it counts as ready at once, because it does not shoot there.
    const bool botIsReady = (!bot.Lock_Shot() && bot.AIBulletId >= 0 && bot.AIAimCompleted) ||
                            TutorialManager::StepNumber() == step::MovementBattle;
    if (newTime <= 0 || (deckManager->btnFirePressed && botIsReady)) {
        PingUntilAnswered("AIRequestShotMode", &InputManager::AIRequestShotMode);
    }
}

void InputManager::SetGameModeToResultMode() {
    // Stops a request for another turn that may still be pending, as the battle is over.
    CancelInvoke("SendAIRequestNextTurn");
    HideDrivingControls();
    HideAimingControls();
    if (_gameStatus != GameStatus::End) SetGameStatus(GameStatus::End);
}

void InputManager::HideDrivingControls() {
    fuelWarning->SetActive(false);
    fuelBarAnimator->SetBool("Show", false);
    moveJoystick->Hide();
    gameModeDisplayer->txtModeMove->SetActive(false);
}

void InputManager::ShowAimingControls() {
    const Vec2 onScreen = WorldToScreen(player->Position());
    // A tank at x = 20 gets its readout at 75, so that it does not stick out over the edge. The
    // height is not limited.
    powerAngleAnimator->object().At(std::clamp(onScreen.x, kReadoutMargin, kCanvasSize.x - kReadoutMargin), onScreen.y);
    powerAngleAnimator->SetBool("Show", true);
    AimingControll::instance->Show();
    ActiveFiringControl(true);

    // The tank has moved, so its dotted preview has to be told again.
    player->SetAngle(player->Angle());
    player->SetPower(player->Power());
    player->ShowIndicator();
}

// Kept apart from `HideAimingControls` because `SetGameModeToShot` needs this much at once, even
// when it then has to wait for the aims.
void InputManager::HideAimPanels() {
    powerAngleAnimator->SetBool("Show", false);
    AimingControll::instance->Hide();
}

void InputManager::HideAimingControls() {
    HideAimPanels();
    gameModeDisplayer->txtModeTarget->SetActive(false);
    ActiveFiringControl(false);
    player->HideIndicator();
    aim->Release();
}
