#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "core/protocol/client.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"

// Messages carry no turn number, and may come late or twice: each answer counts only in the phase that asked for it.

namespace {

constexpr float kLivePositionSeconds = 0.3f;
constexpr float intervalSendTarget = 1;
constexpr float DELTAPOS = 3.5f;  // an opponent this near its reported place stops

}  // namespace

bool InputManager::ReportIsDue() const {
    return Time::Now() - lastTimeUpSendTime >= kRepeatSeconds;
}

void InputManager::Reported(bool sent) {
    if (sent) lastTimeUpSendTime = Time::Now();
}

bool InputManager::TakeLiveUpdateSlot(float interval) {
    if (Time::Now() - lastSentPosTime <= interval) return false;
    lastSentPosTime = Time::Now();
    return true;
}

void InputManager::ReportMove() {
    const auto [x, y] = player->Position();
    const float rotation = player->object().Rotation();
    if (newTime <= 0) {
        player->CanMove = false;
        if (ReportIsDue()) Reported(client().TimeUpMove(x, y, rotation));
    } else if (player->Oil() <= 0) {
        if (ReportIsDue()) Reported(client().FuelDone(x, y, rotation));
    } else if (TakeLiveUpdateSlot(kLivePositionSeconds)) {
        client().SendTankPositionToServer(x);
    }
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
    const float power = player->Power();
    const float angle = player->Angle();
    const int ammoId = deckManager->SelectedAmmoId;
    const bool fired = deckManager->btnFirePressed;
    if (newTime <= 0) {
        // With no card and no shot there is nothing to say: the server's own deadline ends the phase.
        if (ReportIsDue() && (ammoId >= 0 || fired))
            Reported(client().TimeUpTarget(power, angle, fired, ammoId, false));
    } else if (fired) {
        if (ReportIsDue()) Reported(client().TargetDone(power, angle, fired, ammoId, false));
    } else if (TakeLiveUpdateSlot(intervalSendTarget)) {
        client().SendTankTargetToServer(angle);
    }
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
