/*
 * Pairs searching players by trophies, and gives a bot to whoever finds no human in time. A client
 * repeats "JoinBattle", and each repeat keeps its search alive, tries for a rival again or resends
 * a match already made. Searches and recent cancellations are kept in the Lobby, matches in the
 * Battles map. A player's former battle is given up before a new one is stored.
 */
#include "server/battle/matchmaking.h"

#include <cstdlib>

#include "server/battle/battles.h"
#include "server/battle/bots.h"
#include "server/battle/lineup.h"
#include "server/battle/settlement.h"
#include "server/core/family.h"
#include "server/players/collection.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr Duration kWaitForHuman = 5s;
constexpr Duration kSearchLapses = 4s;  // a searching client asks every second
constexpr Duration kInFlight = 2s;      // how long a request may trail the one that ended its search
constexpr Duration kLoadingTime = 30s;

struct Search {
    Time since;
    Time lastHeard;
    int trophies;
};

// A cancellation is remembered briefly so that a "JoinBattle" still on its way does not start the
// search again. After a cancel at 10.0 s, a request at 11.5 s is ignored and one at 12.0 s counts.
struct Lobby {
    std::map<std::string, Search> searches;  // by player id
    std::map<std::string, Time> cancelledAt;
};

// Drops searches whose client has gone quiet or offline, so that nobody is matched with an absent
// player. Call it before reading the lobby.
Lobby& TidiedLobby(World& world) {
    Lobby& lobby = world.Memory<Lobby>();
    std::erase_if(lobby.searches, [&](const auto& entry) {
        return world.Now() > entry.second.lastHeard + kSearchLapses || !world.post.IsOnline(entry.first);
    });
    std::erase_if(lobby.cancelledAt, [&](const auto& entry) { return world.Now() >= entry.second + kInFlight; });
    return lobby;
}

// Whoever looks for a new battle has walked away from the last one. A bot that was never met costs nothing.
void AbandonBattle(World& world, const Player& player) {
    const auto seat = SeatOf(world, player.id);
    // A battle against a bot counts as met once the player has reported ready; from then on,
    // leaving it is a forfeit.
    if (seat && (seat->battle.IsOnline() || seat->own.readySince)) {
        Forfeit(world, *seat);
    } else if (seat) {
        world.journal.Info("{} dropped before it began: {} looked for another", BattleName(seat->battle),
                           JournalName(player));
    }
    // Comes last, because erasing may destroy the battle that the seat refers to. A human
    // opponent's entry keeps it alive for them.
    world.Memory<Battles>().erase(player.id);
}

// The first player becomes team 1. The shared battle is stored for the humans only, and their
// searches end here, which leaves Join's reference to its search invalid: Join must return
// straight after.
void Match(World& world, const Player& first, const Player& second, bool friendly) {
    const auto battle = std::make_shared<Battle>(LineUp(world, first, second, friendly));
    EnterPhase(world, *battle, Phase::Loading, kLoadingTime);
    world.journal.Info("{} matched: {} against {}", BattleName(*battle), battle->fighters[0].called,
                       battle->fighters[1].called);
    for (const Fighter& fighter : battle->fighters) {
        if (!fighter.IsHuman()) continue;
        world.Memory<Lobby>().searches.erase(fighter.playerId);
        world.Memory<Battles>()[fighter.playerId] = battle;
        SendMatch(world, *battle, fighter);
    }
}

const Player* ClosestRival(World& world, const Lobby& lobby, const Player& player) {
    const Player* closest = nullptr;
    for (const auto& [id, search] : lobby.searches) {
        const auto gap = [&](int trophies) { return std::abs(trophies - player.trophies); };
        // A later rival must be strictly closer, so on a tie the first in id order stays. For 200
        // trophies, 180 (gap 20) beats 230 (gap 30). No gap is too wide.
        if (id == player.id || (closest && gap(closest->trophies) <= gap(search.trophies))) continue;
        closest = &world.players.Get(id);
    }
    return closest;
}

void Join(const Request& request) {
    World& world = request.world;
    Player& player = request.player;
    const Json& deck = request.payload["Deck"];
    Lobby& lobby = TidiedLobby(world);
    // Checked before anything is changed: a repeated request must not abandon the match that it
    // has just been given.
    if (RepeatMatch(world, player) || lobby.cancelledAt.contains(player.id)) return;
    if (world.options.maintenance) return request.Reply("WaitForServerUpdate");
    if (world.options.stagedBattle) {
        StageHand(world, player);
    } else if (deck.IsNull() || !StoreDeck(world, player, deck.Ints())) {
        lobby.searches.erase(player.id);
        world.journal.Warning("refused a battle to {}{}: a deck that the tank cannot take", JournalName(player),
                              request.client.From());
        return request.Reply("joinBattleError");
    }
    AbandonBattle(world, player);

    // On a repeat try_emplace keeps the existing entry, so the wait runs from the first request
    // while lastHeard moves on. A search begun at 10 s gets a bot from the first request at 15 s
    // or later, unless a human is found first.
    Search& search = lobby.searches.try_emplace(player.id, Search{world.Now(), {}, player.trophies}).first->second;
    search.lastHeard = world.Now();
    if (const Player* rival = ClosestRival(world, lobby, player)) return Match(world, *rival, player, false);
    if (world.options.insideGame || world.Now() >= search.since + kWaitForHuman) {
        Match(world, player, InventBot(world, player), false);
    }
}

void Cancel(const Request& request) {
    // If a match was already made, the client gets it once more or is about to play it. The cancel
    // then fails with "s" 0, and the battle stands.
    const bool tooLate = RepeatMatch(request.world, request.player);
    if (!tooLate) {
        Lobby& lobby = TidiedLobby(request.world);
        lobby.searches.erase(request.player.id);
        lobby.cancelledAt[request.player.id] = request.world.Now();
    }
    request.Reply("leftSearchComplete", {{"s", tooLate ? 0 : 1}});
}

bool FightsHuman(World& world, const Player& player) {
    const auto seat = SeatOf(world, player.id);
    return seat && seat->battle.IsOnline() && seat->battle.phase != Phase::Over;
}

}  // namespace

bool RepeatMatch(World& world, const Player& player) {
    const auto seat = SeatOf(world, player.id);
    if (!seat || seat->own.forfeited || seat->own.resultTaken) return false;
    // Once the client is ready it has the match, so nothing is sent. Requests in the next 2
    // seconds are taken as stragglers; a later one means that the player wants a new battle.
    if (seat->own.readySince) return world.Now() < *seat->own.readySince + kInFlight;
    // After 30 seconds without a ready signal the match is no longer offered, and Join may look
    // for another.
    if (world.Now() > seat->battle.matched + kLoadingTime) return false;
    SendMatch(world, seat->battle, seat->own);
    return true;
}

bool StartFriendlyBattle(World& world, const Player& host, const Player& guest) {
    // Both are checked before either battle is given up, so a refusal leaves both players as they
    // were. A battle against a bot does not stand in the way.
    if (FightsHuman(world, host) || FightsHuman(world, guest)) return false;
    AbandonBattle(world, host);
    AbandonBattle(world, guest);
    // A bot plays from the right, as it does after a search.
    Match(world, host.computer ? guest : host, host.computer ? host : guest, true);
    return true;
}

void AddMatchmaking(Family& family) {
    family.On("JoinBattle", Join);
    family.On("LeftSearch", Cancel);
}

}  // namespace server
