/*
 * Wires the test buttons, the phase dropdown and the keys to the battle's own methods, so that
 * weapons and phases can be tried out of their usual order. Launch connects the widgets once, and
 * FrameStep reads the keys in every frame. Nothing here keeps a state of its own: each action
 * changes the battle, its card hand or its tanks directly.
 */
#include "battle/flow/developer_controls.h"

#include "battle/field/tank/tank_controller.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/hand/card_hand.h"
#include "core/state/shared_info.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "platform/services.h"

// The marker's content does not matter; its being there is enough.
bool DeveloperControls::AreSwitchedOn() {
    return std::filesystem::exists(platform::Device().dataFolder / SharedInfo::settings.DeveloperMarkerFile);
}

void DeveloperControls::Launch() {
    btnTestFire->onClick.Add(this, &DeveloperControls::btnTestFire_Click);
    drpTesGameMode->onChanged.Add(this, &DeveloperControls::drpTesGameMode_Change);
    btnTestVictory->onClick.Add(this, &DeveloperControls::btnTestVictory_Click);
    btnTestDefeat->onClick.Add(battle.get(), &InputManager::startBattle);
}

void DeveloperControls::btnTestFire_Click() {
    // Text that is not a number fires nothing.
    if (const auto ammoId = ParseInt(txtTestBulletId->Text())) battle->player->Shot(*ammoId, testAmmoLevel);
}

void DeveloperControls::drpTesGameMode_Change(int entry) {
    if (entry < 0 || entry > 2) return;
    // The clock starts again from its full time before any of the three phases is set.
    battle->StartClock(battle->maxTime);
    if (entry == 0) {
        battle->SetGameModeToMove();
    } else if (entry == 1) {
        // Replaces the recorded positions with a single made-up one before the target phase
        // begins.
        battle->lastPlayersPosition = {{C_Position{.Id = "TEST"}}};
        battle->SetGameModeToTarget();
        battle->SetGameStatus(GameStatus::Target);
    } else {
        battle->SetGameStatus(GameStatus::Shot);
    }
}

void DeveloperControls::btnTestVictory_Click() {
    battle->SetRageValue(0);
    battle->SetGameModeToResultMode();
    const C_GameResult result{.ChestType = ChestType::WarPack, .Trophy = 25, .MetalReward = 255};
    battle->Start(battle->VictoryOrDefeat(3, true, result, false));
}

void DeveloperControls::FrameStep() {
    // Without this, typing a V into the bullet field would also start the battle.
    if (InputField::AnyFocused()) return;
    BattleDeckManager& hand = *battle->deckManager;
    if (Input::WentDown(Key{'v'})) battle->startBattle();
    if (Input::WentDown(Key{'x'})) battle->runTimer = !battle->runTimer;
    if (Input::WentDown(Key{'n'})) hand.UseAmmo(hand.SelectedAmmoId);
    // Asks for ammo 2 if a used card has to come back. The 10 is just the cost shown; no health is
    // taken.
    if (Input::WentDown(Key{'m'})) hand.AddAnotherCard(2, 10);
    if (!Input::WentDown(Key{'z'})) return;
    for (const auto& bot : battle->Bots) {
        bot->ShieldObject->Show();
        bot->hasShield = true;
    }
}
