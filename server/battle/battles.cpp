/*
 * Takes a battle from the players' ready signals to the handing over of its result, and registers
 * the handlers for it. Both players' entries in the Battles map share one Battle, which disappears
 * once the last entry is erased. Forfeits, chat and results find it through the player's seat.
 */
#include "server/battle/battles.h"

#include <fmt/core.h>

#include <set>

#include "server/battle/battle.h"
#include "server/battle/bot_referee.h"
#include "server/battle/matchmaking.h"
#include "server/battle/online_referee.h"
#include "server/battle/settlement.h"
#include "server/core/family.h"

namespace server {
namespace {

// How long a result can still be asked for.
constexpr Duration kResultKept = std::chrono::minutes(10);

// A client may repeat this. The first time is kept, because RepeatMatch measures from it. Once the
// battle runs, a repeat is answered with another "startBattle", and after its end with the call to
// fetch the result.
void Ready(const Request& request) {
    const auto seat = SeatOrSignIn(request);
    if (!seat) return;
    Battle& battle = seat->battle;
    if (!seat->own.readySince) seat->own.readySince = request.world.Now();
    if (battle.phase == Phase::Over) return CallEnd(request.world, seat->own);
    if (battle.phase != Phase::Loading) return request.Reply("startBattle");
    // The first of two humans gets no answer yet; the second one's signal starts the battle for
    // both. A bot is not waited for.
    if (seat->other.IsHuman() && !seat->other.readySince) return;

    BeginFirstTurn(request.world, battle);
    for (const Fighter& fighter : battle.fighters) Tell(request.world, fighter, "startBattle");
}

void Chat(const Request& request) {
    const int phrase = request.payload["msgId"].Int();
    if (const auto seat = SeatOf(request.world, request.player.id)) {
        Tell(request.world, seat->other, "getSendBattleMSG", {{"PlayerId", seat->own.displayId}, {"msgId", phrase}});
    }
}

void SendResult(const Request& request) {
    const auto seat = SeatOrSignIn(request);
    if (seat && seat->battle.phase == Phase::Over) HandOverResult(request.world, seat->own);
}

// Serves both the client's own "LeftBattle" and the PlayerLeft event. Without a seat there is
// nothing to forfeit.
void Leave(World& world, const Player& player) {
    if (const auto seat = SeatOf(world, player.id)) Forfeit(world, *seat);
}

// Each battle once, though each of its players holds it.
void TellUndecided(World& world, const ServerStopping& stop) {
    std::set<const Battle*> told;
    for (const auto& [playerId, battle] : world.Memory<Battles>()) {
        if (battle->phase == Phase::Over || !told.insert(battle.get()).second) continue;
        stop.undecided.push_back(fmt::format("{}, in turn {}: {} against {}", BattleName(*battle), battle->turn,
                                             battle->fighters[0].called, battle->fighters[1].called));
    }
}

// The age runs from phaseBegan, the start of the present phase. A battle over since 12:00:00 can
// still be found at 12:10:00 and goes at the first tick after that.
void ForgetOldBattles(World& world) {
    std::erase_if(world.Memory<Battles>(), [&](const auto& entry) {
        return entry.second->phase == Phase::Over && world.Now() > entry.second->phaseBegan + kResultKept;
    });
}

}  // namespace

void AddBattles(Family& family) {
    AddMatchmaking(family);
    AddBotReferee(family);
    AddOnlineReferee(family);
    family.On("ReadyForBattle", Ready);
    family.On("SendBattleMSG", Chat);
    family.On("RequestGameResult", SendResult);
    family.On("LeftBattle", [](const Request& request) { Leave(request.world, request.player); });
    family.When<PlayerLeft>([](World& world, const PlayerLeft& event) { Leave(world, event.player); });
    family.When<ServerStopping>(TellUndecided);
    family.EveryTick(ForgetOldBattles);
}

}  // namespace server
