/*
 * Runs the shot phase, from firing both tanks to ending the turn. Against the bot the player's
 * shot comes from the selected card and the bot's from its own aim; online both come from the aims
 * received. `CheckShotEnd` then waits until no shell is left, breaks worn objects meanwhile, and
 * ends or reports the turn.
 */
#include "battle/field/objects/battle_object.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/shot/field_object.h"
#include "battle/shot/projectile.h"
#include "battle/weapons/summoning/void_portal.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "net/battle_terms.h"
#include "tutorial/tutorial_manager.h"

void InputManager::SetGameModeToShot() {
    fuelWarning->SetActive(false);
    if (_gameStatus == GameStatus::Shot) return;
    HideAimPanels();  // also while the aims are still on their way
    StartClock(terms::kShotSeconds);
    // Online the phase cannot start before the aims have arrived. The status stays as it was, so a
    // later call can get past the check above.
    if (!AIMode && !lastPlayersTarget) return;

    if (AIMode) FireSelectedCard();
    HideAimingControls();
    SetGameStatus(GameStatus::Shot);
    AIMode ? FireBot() : FireReceivedAims();
    for (const auto& thing : InBattleInteractableObject::All()) thing->NextShot();
    VoidPortalObject::NextTurnForAll();
}

void InputManager::FireReceivedAims() {
    for (const C_Target& shot : *lastPlayersTarget) {
        TankController* tank = TankOf(shot.Id);
        if (!tank || !shot.Fired) continue;
        // Power and angle are set first, also for the player's own tank, so the shot is fired with
        // the received figures.
        tank->SetPower(shot.Power);
        tank->SetAngle(shot.Angle);
        // The player's own shot takes the path that also uses up the card.
        player == tank ? FireOwnTank(shot.BulletId, shot.AmmoLevel) : tank->Shot(shot.BulletId, shot.AmmoLevel);
    }
}

void InputManager::FireSelectedCard() {
    const int ammoId = deckManager->SelectedAmmoId;
    // A selected card is not enough: unless the fire button was pressed, the turn counts as
    // missed.
    if (ammoId < 0 || !deckManager->btnFirePressed) return MissTurn(*player);
    if (ammoId != kRageAmmoId) return FireOwnTank(ammoId, SharedInfo::playerInfo.AmmoLevel(ammoId));

    // The level is taken before the rage is emptied in the next line.
    const int level = deckManager->GetRageLevel();
    SetRageValue(0);
    FireOwnTank(ammoId, level);
}

void InputManager::FireOwnTank(int ammoId, int level) {
    player->Shot(ammoId, level);
    deckManager->UseAmmo(ammoId);
    Note(fmt::format("Battle:UseWeapon:AmmoId{}", ammoId));
    Note(fmt::format("Battle:UseWeapon:Arena{}:AmmoId{}", SharedInfo::battleData.BackgroundId, ammoId));
}

void InputManager::FireBot() {
    TankController& bot = Opponent();
    const int ammoId = bot.AIBulletId.Get();
    // In this lesson, or while its shot is locked, the bot does nothing and is not charged with a
    // missed turn.
    if (TutorialManager::StepNumber() == step::MovementBattle || bot.Lock_Shot()) return;
    if (ammoId < 0) return MissTurn(bot);
    if (ammoId != kRageAmmoId) return bot.Shot(ammoId, BotAmmoLevel(ammoId));

    const C_RageLevel* row = SharedInfo::cache.RageRowHolding(bot.rage.Get());
    // Rage that falls in no row of the table still gives a shot, at level 1.
    bot.Shot(ammoId, row ? row->Level : 1);
    bot.rage = 0;
}

// Letting too many turns pass without a shot counts as giving up.
void InputManager::MissTurn(TankController& tank) {
    if (tank.Lock_Shot()) return;
    if (TutorialManager::IsOver()) {
        ++tank.notShootedCount;
        if (player == &tank) PanelOfTeam(tank.Team).SetSurrenderValue(tank.notShootedCount);
    }
    // With a threshold of 3, the third missed turn takes the tank's health to 0. During the
    // tutorial the count does not rise.
    if (tank.notShootedCount == SharedInfo::cache.gameConfigs.NoFireThreshold) tank.SetHealth(0);
}

void InputManager::CheckShotEnd() {
    if (Shellik::BulletCount > 0) return BreakWornObjects();
    // The clock runs down, so this keeps the phase going for a minimum time: with 20 s for the
    // phase and 3 s at least, nothing ends before the clock is below 17.
    if (newTime >= terms::kShotSeconds - terms::kShortestShotSeconds) return;
    Shellik::ApplyCraters();  // the ground that is reported must be the final one
    AIMode ? EndBotTurn() : ReportShot();
}

// Online both devices see an object break, so the server says who gets the credit.
void InputManager::BreakWornObjects() {
    // Runs again in each frame while shells are about, so `dataSended` makes sure that an object
    // is reported once.
    for (const auto& thing : TerrainManager::battleObjects) {
        if (!thing || thing->exploded || thing->Health > 0) continue;
        if (AIMode) {
            thing->Explode(std::string(thing->explodedPlayerId));
        } else if (!std::exchange(thing->dataSended, true)) {
            client().SendDistroyBattleObject(thing->Id, thing->explodedPlayerId);
        }
    }
}

void InputManager::BeginNextTurn(int number) {
    // Set before the move phase begins, which passes the number on to the banner and the tanks.
    // The new fuel is added to what was left over.
    turnNumber = number;
    player->SetOil(player->Oil() + player->ETFuel.Get());
    SetGameModeToMove();
}
