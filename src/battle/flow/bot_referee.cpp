/*
 * Steps a battle against the bot from phase to phase: pings to the server ask for the target and
 * shot phases, and getAIPong turns the answers into phase changes. EndBotTurn closes the turn by
 * refilling both hands at a price in health, then shows the result, goes straight on in the
 * tutorial, or repeats a next-turn request until AIRequestNextTurnComplete answers it. Flags
 * shared by these methods keep a step from running twice, as several of them may be called again
 * while an answer is awaited.
 */
#include "battle/field/objects/battle_object.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/bot/tank_ai.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "core/protocol/client.h"
#include "core/scene_names.h"
#include "core/state/shared_info.h"
#include "engine/scene/scenes.h"
#include "net/battle_terms.h"
#include "tutorial/tutorial_manager.h"

// Against the bot this device decides everything. The server only confirms each phase, and settles the rewards.

namespace {

// The bot pays for a card only as a last resort: its deck is empty, a used card exists and its
// rage is below the start of level 1. Without a row for level 1 the rage does not count.
bool NeedsCardBack(const TankController& bot) {
    const C_RageLevel* firstLevel = SharedInfo::cache.RageRowOfLevel(1);
    const bool hasRageCard = firstLevel && bot.rage >= firstLevel->From;
    return bot.AI->tankDeck.empty() && !bot.AI->usedDeck.empty() && !hasRageCard;
}

// Takes the price of a card from the tank's health, and gives it in percent. The movement lesson's cards are free.
int ChargeForCard(TankController& tank) {
    // Counted before the free exit below, so the lesson's cards count too. The price is looked up
    // with this card included: the first one is priced with a count of 1.
    ++tank.recoveredAmmoCount;
    if (TutorialManager::StepNumber() == step::MovementBattle) return 0;
    const C_TankInfo* row = SharedInfo::cache.FindTank(tank.TankId, 1);
    const int percent = RecoverAmmoDamagePercent(row ? static_cast<int>(row->tankType) : 0, tank.recoveredAmmoCount);
    tank.SetHealth(tank.health() - ToInt(tank.MaxHealth / 100 * percent));
    return percent;
}

}  // namespace

void InputManager::SendPing(Ping question) {
    client().getAIPong.Bind(this, &InputManager::getAIPong);
    client().SendAIPing(question, TutorialManager::IsFirstBattle());
}

// A second after the phase is up, and then every frame, until the referee's answer cancels it.
void InputManager::PingUntilAnswered(const char* name, void (InputManager::*ping)()) {
    // The check lets the caller run every frame without starting the delay over.
    if (!IsInvoking(name)) InvokeRepeating(name, terms::kRepeatSeconds, kPingPeriod, ping);
}

void InputManager::getAIPong(int i, bool game) {
    // The server knows nothing of the tutorial's battles, and says so.
    if (!game && (i == StillThere || !IsScriptedBattle())) return DoLogin();

    // These are the names the pings repeat under. An answer that does not fit the present status
    // still stops both, but changes no phase.
    CancelInvoke("AIRequestTargetMode");
    CancelInvoke("AIRequestShotMode");
    if (i == TargetPhase && (_gameStatus == GameStatus::Move || TutorialManager::IsAt(moment::AimingLesson))) {
        SetGameModeToTarget();
    } else if (i == ShotPhase && _gameStatus == GameStatus::Target) {
        SetGameModeToShot();
    }
}

void InputManager::DoLogin() {
    Scenes::Load(SceneName::SignIn);
}

void InputManager::EndBotTurn() {
    // While there is something to explain, nothing below has happened yet, so the refill is left
    // for a later call.
    if (ExplainCardRecovery()) return;
    if (!std::exchange(aiAmmoRecieved, true)) RefillHands();

    // Read after the refill, which may have taken health from either tank.
    if (IsDecided()) {
        CancelInvoke("SendAIRequestNextTurn");
        ShowStarsInEnd();
    } else if (TutorialManager::StepNumber() < step::Finished) {
        Check50PercentStar();
        BeginNextTurn(turnNumber + 1);
    } else if (!std::exchange(_SendAIRequestNextTurn, true)) {
        // Bound before the first request, which goes out with no delay. The flag keeps a later
        // call from starting a second series.
        client().AIRequestNextTurnComplete.Bind(this, &InputManager::AIRequestNextTurnComplete);
        InvokeRepeating("SendAIRequestNextTurn", 0, kNextTurnRepeatSeconds,
                        [this] { client().AIRequestNextTurn(turnNumber + 1); });
    }
}

void InputManager::RefillHands() {
    TankController& bot = Opponent();
    if (!IsDecided() && TutorialManager::StepNumber() != step::MovementBattle && NeedsCardBack(bot)) {
        restoreCardDamage->Show(bot.Position().x, bot.Position().y, ChargeForCard(bot));
        bot.AI->RecoverAmmo();
    }

    // A card from the untouched stack is free. The -1 names no card, so a recovered one is picked
    // at random.
    if (!deckManager->WouldRecoverCard()) {
        deckManager->AddAnotherCard(-1, 0);
    } else if (!IsDecided()) {
        deckManager->AddAnotherCard(-1, ChargeForCard(*player));
    }
}

void InputManager::AIRequestNextTurnComplete() {
    // An answer outside the shot phase, or one that no request is waiting for, is dropped, so it
    // cannot begin a turn.
    if (_gameStatus != GameStatus::Shot || !_SendAIRequestNextTurn) return;
    CancelInvoke("SendAIRequestNextTurn");
    Check50PercentStar();

    for (TankController* tank : Tanks()) tank->damageMultiply = 1;
    for (const auto& thing : TerrainManager::battleObjects) {
        // Things with health left stay on the field. For the others the gift is granted before the
        // thing is collected.
        if (!thing || thing->Health > 0) continue;
        GrantGift(*thing);
        thing->Collect(thing->explodedPlayerId);
    }
    BeginNextTurn(turnNumber + 1);
}

void InputManager::ReportBotBattleEnd() {
    client().AIHealthDone(ToInt(player->health()), ToInt(Opponent().health()), GiftObjectStatuses());
    // The healths go out on every call, the notes below on the first one only.
    if (std::exchange(AIBattleResult3starSended, true)) return;
    const int arena = SharedInfo::battleData.BackgroundId;
    if (IsDecided()) Note(fmt::format("AIBattleResult3star:Arena{}", arena));
    Note(fmt::format("AIBattleEnd:Arena{}:Turn{}", arena, turnNumber));
}
