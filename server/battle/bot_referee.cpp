/*
 * Follows a battle that the device plays by itself: it counts turns, settles on the final report
 * and confirms to pings that the battle still exists. Requests about a battle between two humans
 * are ignored here.
 */
#include "server/battle/bot_referee.h"

#include <algorithm>

#include "net/battle_terms.h"
#include "server/battle/settlement.h"
#include "server/core/family.h"

namespace server {
namespace {

void NextTurn(const Request& request) {
    const int turn = request.payload["Turn"].Int();
    const auto seat = SeatOrSignIn(request);
    if (!seat || seat->battle.IsOnline()) return;
    if (turn > terms::kLastTurn || seat->battle.phase == Phase::Over) return CallEnd(request.world, seat->own);
    // A late or repeated request cannot turn the count back: at turn 6, a request for 5 leaves 6.
    // TakeFinalReport uses this count as the number of shots.
    seat->battle.turn = std::max(seat->battle.turn, turn);
    request.Reply("AIRequestNextTurnComplete");
}

void TakeFinalReport(const Request& request) {
    const float ownHealth = request.payload["health"].Float();
    const float botHealth = request.payload["AIhealth"].Float();
    const auto seat = SeatOrSignIn(request);
    if (!seat || seat->battle.IsOnline() || seat->battle.phase == Phase::Loading) return;
    // Only a report that finds the battle undecided changes health and gifts. A repeat goes
    // straight to the result. The objects and both healths are taken in before Settle, which is
    // given nothing but the battle.
    if (seat->battle.phase != Phase::Over) {
        NoteObjects(*seat, request.payload["BattleObjects"]);
        seat->own.health = std::clamp(ownHealth, 0.f, seat->own.fullHealth);
        seat->other.health = std::clamp(botHealth, 0.f, seat->other.fullHealth);
        seat->own.shotsFired = seat->battle.turn;  // the device does not say, and a turn without a shot is rare
        Settle(request.world, seat->battle);
    }
    HandOverResult(request.world, seat->own);
}

void ConfirmBattle(World& world, const BotBattlePinged& ping) {
    const auto seat = SeatOf(world, ping.player.id);
    if (seat && !seat->battle.IsOnline() && !seat->own.forfeited) ping.running = true;
}

}  // namespace

void AddBotReferee(Family& family) {
    family.On("AIRequestNextTurn", NextTurn);
    family.On("AIHealthDone", TakeFinalReport);
    family.When<BotBattlePinged>(ConfirmBattle);
}

}  // namespace server
