/*
 * Settles a shot with the server in two steps. `ReportShot` stops the player, and `ShotReport`
 * picks what to send: health, rage and gift objects until `getLastHealth` has had an answer, the
 * ground after that. `getLastHealth` applies the server's figures and asks for the next turn;
 * `requestNextTurnComplete` adopts the ground and begins it. `HealthDoneRecieved` marks the change
 * from the first step to the second, and both answers count only while the game is in the `Shot`
 * state.
 */
#include "battle/field/battle_camera.h"
#include "battle/field/objects/battle_object.h"
#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/ground.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_rules.h"
#include "battle/flow/hand/card_hand.h"
#include "battle/flow/hud/players/player_panel.h"
#include "battle/flow/hud/restore_card_damage.h"
#include "battle/shot/projectile.h"
#include "core/protocol/client.h"
#include "core/state/shared_info.h"
#include "engine/core/lists.h"
#include "ui/sound/sfx_manager.h"

// Online the server has the last word on a turn: on health, rage and objects first, and then on the ground.

namespace {

constexpr float kUnnoticedShift = 3;
constexpr float kWorstShift = 10;
constexpr float kQuakeSeconds = 2;

bool RequestNextTurn() {
    return client().RequestNextTurn(TerrainManager::vertices, TerrainManager::mapWidth);
}

// A correction large enough to be seen is passed off as an earthquake.
void AdoptHeights(const std::vector<float>& heights) {
    // A reference, so the loop below changes the ground itself.
    HeightLine& line = TerrainManager::vertices;
    // Heights are matched by index, so with a different count none is taken. The caller still goes
    // on to the next turn.
    if (heights.size() != line.size()) {
        return Log::Warning("the server sent {} heights for a ground of {} points", heights.size(), line.size());
    }
    float shift = 0;
    for (int i = 0; i < Count(line); ++i) {
        // `std::exchange` stores the new height and returns the old one, so the ground is
        // corrected and the largest shift measured in one pass.
        shift = std::max(shift, std::abs(std::exchange(line[i].y, heights[i]) - heights[i]));
    }
    if (shift <= kUnnoticedShift) return;
    PlayUiSound("Earthquake");
    // A shift of 6 shakes with strength 2; from 10 on it stays at about 3.3.
    ShakeCamera(kQuakeSeconds, std::min(shift, kWorstShift) / 3);
}

}  // namespace

// A player's id is sent only for an object whose health is used up. An empty id means that it
// still stands, and `ApplyObjectStatuses` reads the answer in the same way.
std::vector<BattleObjectStatus> InputManager::GiftObjectStatuses() {
    std::vector<BattleObjectStatus> statuses;
    for (const auto& thing : TerrainManager::battleObjects) {
        if (!thing || !thing->hasGift) continue;
        statuses.push_back({thing->Id, thing->Health, thing->Health > 0 ? "" : thing->explodedPlayerId});
    }
    return statuses;
}

void InputManager::ReportShot() {
    player->CanMove = false;
    KeepReporting();
}

// Once the health is settled, the ground goes up until the next turn's answer comes.
std::optional<bool> InputManager::ShotReport() {
    // While bullets are still flying the health is not final, so there is nothing to send yet.
    if (Shellik::BulletCount > 0) return std::nullopt;
    if (HealthDoneRecieved) return RequestNextTurn();
    return client().HealthDone(player->health(), Shellik::newRageValue[player->ID], GiftObjectStatuses());
}

void InputManager::getLastHealth(const std::vector<C_PlayerHealth>& healths,
                                 const std::vector<BattleObjectStatus>& objects,
                                 const std::vector<RecoveredAmmo>& cards, int notFiredCount) {
    if (_gameStatus != GameStatus::Shot) return;
    // The answer may come more than once. A repeat sets the health again, but must not hand out
    // cards, apply objects or note the result a second time.
    const bool isFirstAnswer = !std::exchange(HealthDoneRecieved, true);

    PanelOfTeam(player->Team).SetSurrenderValue(notFiredCount);
    if (isFirstAnswer) Log::Guard("objects after a shot", [&] { ApplyObjectStatuses(objects); });
    // Comes after the objects, so that the server's health has the last word, and before the
    // checks below, which look at the tanks' health.
    ApplyHealths(healths);
    if (isFirstAnswer) {
        // If no card in the answer is the player's, the hand still gets its refill. -1 accepts any
        // used card, at no cost in health.
        if (!HandOutCards(cards)) deckManager->AddAnotherCard(-1, 0);
        const int arena = SharedInfo::battleData.BackgroundId;
        if (IsDestroyed(player->healthPercent)) Note(fmt::format("BattleResult3star:Arena{}", arena));
        Note(fmt::format("BattleEnd:Arena{}:Turn{}", arena, turnNumber));
    }
    ExplodeDestroyedTanks();
    Check50PercentStar();
    RequestNextTurn();
}

void InputManager::ApplyObjectStatuses(const std::vector<BattleObjectStatus>& statuses) {
    // A damage gift lasts until the next answer about objects: the multipliers go back to 1 before
    // new gifts are granted.
    for (TankController* tank : Tanks()) tank->damageMultiply = 1;
    for (const BattleObjectStatus& status : statuses) {
        const auto* entry = ElementAt(TerrainManager::battleObjects, status.ObjectId);
        // Skips an id without an entry as well as an entry that is empty.
        if (!entry || !*entry) continue;
        BattleObjectController& thing = **entry;
        if (status.playerId.empty()) {
            thing.Health = status.health;
            continue;
        }
        // Health and rage come with the server's figures.
        if (thing.giftData && thing.giftData->giftName == "Damage") GrantGift(thing);
        // Has to follow `GrantGift`, which turns away a holder that has already been collected.
        thing.Collect(status.playerId);
    }
}

void InputManager::GrantGift(const BattleObjectController& holder) {
    TankController* winner = TankOf(holder.explodedPlayerId);
    if (!winner || !holder.giftData || holder.Collected()) return;
    const auto& [objectId, kind, value] = *holder.giftData;
    // Damage gifts do not add up: 1.5 and 2 give 2. Health and rage below are added to what the
    // tank has.
    if (kind == "Damage") winner->damageMultiply = std::max(winner->damageMultiply, value);
    if (kind == "Health") winner->SetHealth(winner->health() + value);
    if (kind == "Rage") winner->rage += ToInt(value);
}

void InputManager::ApplyHealths(const std::vector<C_PlayerHealth>& healths) {
    rageRecieved = true;
    for (const C_PlayerHealth& entry : healths) {
        // An entry with another id than the player's goes to the opponent, and only its health is
        // used.
        const bool isOwn = entry.Id == player->ID;
        (isOwn ? *player : Opponent()).SetHealth(entry.Health);
        if (isOwn) SetRageValue(entry.Rage);
    }
}

// Tells whether any card was the player's own.
bool InputManager::HandOutCards(const std::vector<RecoveredAmmo>& cards) {
    bool anyOwn = false;
    for (const RecoveredAmmo& card : cards) {
        if (card.playerId == player->ID) {
            // One refill for each of the player's own entries.
            deckManager->AddAnotherCard(card.ammoId, card.percentDecHealth);
            anyOwn = true;
        } else if (const TankController* tank = GetBotByID(card.playerId)) {
            // For a bot there is no hand to fill, so just the cost is shown at its tank.
            restoreCardDamage->Show(tank->Position().x, tank->Position().y, card.percentDecHealth);
        }
    }
    return anyOwn;
}

void InputManager::DestroyBattleObjectComplete(int objectId, const std::string& playerId) {
    const auto* thing = ElementAt(TerrainManager::battleObjects, objectId);
    // An unknown id is worth a warning; an empty entry for a known one is passed over in silence.
    if (!thing) return Log::Warning("the server destroyed object {}, which this map does not have", objectId);
    if (!*thing) return;
    (*thing)->Explode(playerId);
    (*thing)->dataSended = true;
}

void InputManager::requestNextTurnComplete(std::uint8_t tNumber, const std::vector<float>& newMap) {
    // The next turn can be asked for by both `getLastHealth` and `ShotReport`, so a late second
    // answer has to be dropped here.
    if (_gameStatus != GameStatus::Shot) return;
    AdoptHeights(newMap);
    // The terrain is refreshed only after the new heights are in place.
    field.terrain->Refresh();
    BeginNextTurn(tNumber);
}
