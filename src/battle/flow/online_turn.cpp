#include <algorithm>

#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "core/protocol/client.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "net/battle_terms.h"

// Messages carry no turn number, and may come late or twice: each answer counts only in the phase that asked for it.

// A phase's end is reported under one name until the server's answer moves the phase on, which cancels it. Two reports
// are a second apart, also across phases; one that cannot go out, the link being down, is tried on the next frame.
void InputManager::KeepReporting() {
    if (IsInvoking(kPhaseReport)) return;
    const float wait = std::max(0.f, lastTimeUpSendTime + terms::kRepeatSeconds - Time::Now());
    InvokeRepeating(kPhaseReport, wait, terms::kRepeatSeconds, &InputManager::SendPhaseReport);
}

void InputManager::SendPhaseReport() {
    const std::optional<bool> sent = PhaseReport();
    if (sent == true) {
        lastTimeUpSendTime = Time::Now();
        return;
    }
    CancelInvoke(kPhaseReport);
    if (sent == false) InvokeRepeating(kPhaseReport, 0, terms::kRepeatSeconds, &InputManager::SendPhaseReport);
}

// Whether the report went out, or nothing while the phase has nothing to say.
std::optional<bool> InputManager::PhaseReport() {
    switch (_gameStatus) {
        case GameStatus::Move: return MoveReport();
        case GameStatus::Target: return TargetReport();
        case GameStatus::Shot: return ShotReport();
        default: return std::nullopt;
    }
}

bool InputManager::TakeLiveUpdateSlot(float interval) {
    if (Time::Now() - lastSentPosTime <= interval) return false;
    lastSentPosTime = Time::Now();
    return true;
}

void InputManager::ReportMove() {
    if (newTime <= 0) player->CanMove = false;
    if (MoveIsOver()) return KeepReporting();
    if (TakeLiveUpdateSlot(kLivePositionSeconds)) client().SendTankPositionToServer(player->Position().x);
}

bool InputManager::MoveIsOver() const {
    return newTime <= 0 || player->Oil() <= 0;
}

std::optional<bool> InputManager::MoveReport() {
    if (!MoveIsOver()) return std::nullopt;
    const auto [x, y] = player->Position();
    const float rotation = player->object().Rotation();
    return newTime <= 0 ? client().TimeUpMove(x, y, rotation) : client().FuelDone(x, y, rotation);
}

void InputManager::getTankPositionFromServer(const std::string& playerId, float x) {
    if (C_Position* live = FindBy(botsPos, &C_Position::Id, playerId)) live->X = x;
}

void InputManager::DriveOpponents() {
    for (const C_Position& live : botsPos) {
        TankController* tank = GetBotByID(live.Id);
        if (!tank || live.X == 0) continue;
        const float gap = live.X - tank->Position().x;
        if (gap < -DELTAPOS) {
            tank->MoveLeft();
        } else if (gap > DELTAPOS) {
            tank->MoveRight();
        } else {
            tank->StopMove();
        }
    }
}

void InputManager::getLastPosition(const std::vector<C_Position>& input) {
    if (_gameStatus != GameStatus::Move) return;
    lastPlayersPosition = input;
    client().RequestTargetMode();
}

void InputManager::requestTargetModeComplete() {
    if (_gameStatus == GameStatus::Move) SetGameModeToTarget();
}

void InputManager::PlaceTanks() {
    for (const C_Position& place : *lastPlayersPosition) {
        TankController* tank = TankOf(place.Id);
        if (!tank) continue;
        tank->object().SetPosition({place.X, place.Y});
        tank->object().SetRotation(place.Rotation);
        tank->StopMove();
    }
}

void InputManager::ReportTarget() {
    if (TargetIsOver()) return KeepReporting();
    if (newTime > 0 && TakeLiveUpdateSlot(intervalSendTarget)) client().SendTankTargetToServer(player->Angle());
}

// With no card and no shot there is nothing to say when the time is up: the server's own deadline ends the phase.
bool InputManager::TargetIsOver() const {
    const bool fired = deckManager->btnFirePressed;
    return newTime <= 0 ? deckManager->SelectedAmmoId >= 0 || fired : fired;
}

std::optional<bool> InputManager::TargetReport() {
    if (!TargetIsOver()) return std::nullopt;
    const float power = player->Power();
    const float angle = player->Angle();
    const int ammoId = deckManager->SelectedAmmoId;
    const bool fired = deckManager->btnFirePressed;
    return newTime <= 0 ? client().TimeUpTarget(power, angle, fired, ammoId, false)
                        : client().TargetDone(power, angle, fired, ammoId, false);
}

void InputManager::getTankTargetFromServer(const std::string& id, float angle) {
    TankController* tank = GetBotByID(id);
    if (tank && _gameStatus == GameStatus::Target) tank->SetAngle(angle);
}

void InputManager::getLastTarget(const std::vector<C_Target>& input) {
    if (_gameStatus != GameStatus::Target) return;
    lastPlayersTarget = input;
    client().RequestFireMode();
}

void InputManager::requestFireModeComplete() {
    if (_gameStatus == GameStatus::Target) SetGameModeToShot();
}

void InputManager::GameMode(GameStatus newMode) {
    if (newMode == GameStatus::End) SetGameModeToResultMode();
}
