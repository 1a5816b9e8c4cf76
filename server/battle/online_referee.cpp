/*
 * Runs an online battle as a cycle of phases: Move, Target, Shot, Terrain, then Move again with
 * the turn number raised. Client events arrive through InBattle, and a handler stores the report
 * in the sender's own turn data. When both fighters have reported, it enters the next phase and
 * then sends both players the joined result. WatchClocks moves things on when messages do not
 * come: it repeats what a silent player may have missed, and passes the deadline. A destroyed
 * tank, the last turn or a missed barrier leads to Settle and the phase Over.
 */
#include "server/battle/online_referee.h"

#include <algorithm>

#include "net/battle_terms.h"
#include "server/battle/settlement.h"
#include "server/battle/turn_messages.h"
#include "server/battle/turn_rules.h"
#include "server/core/family.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

// The client's own clocks, each with time to spare for a bad link.
constexpr Duration kEntranceTime = seconds(terms::kStartingSeconds);
constexpr Duration kMoveTime = seconds(terms::kMoveSeconds + terms::kMoveMarginSeconds);
constexpr Duration kTargetTime = seconds(terms::kTargetSeconds + terms::kTargetMarginSeconds);
constexpr Duration kShotTime = seconds(terms::kLongestShotSeconds + terms::kShotMarginSeconds);
constexpr Duration kTerrainTime = seconds(terms::kGroundReportSeconds);
constexpr Duration kReminderInterval = 2s;

// A longer ground is refused before it is stored, since the stored one goes back out to both
// players.
constexpr std::size_t kMostHeights = 4096;

using Send = void (*)(World&, const Battle&, const Fighter&);

// Each fighter gets a message of its own, because the ids inside depend on who reads it.
void SendBoth(World& world, const Battle& battle, Send send) {
    for (const Fighter& fighter : battle.fighters) send(world, battle, fighter);
}

// The barriers, the reminders and the deadline all ask here what counts as a report. A phase
// without a case would fall through to false, and its barrier would not open.
bool HasReported(const Fighter& fighter, Phase phase) {
    switch (phase) {
        case Phase::Loading: return fighter.readySince.has_value();
        case Phase::Move: return fighter.turn.position.has_value();
        case Phase::Target: return fighter.turn.aim.has_value();
        case Phase::Shot: return fighter.turn.healthReported;
        case Phase::Terrain: return fighter.turn.terrainReported;
        case Phase::Over: return fighter.resultTaken;
    }
    return false;
}

// Looks at the battle's present phase, so it has to be asked before EnterPhase changes that.
bool BothReported(const Battle& battle) {
    return std::ranges::all_of(battle.fighters, [&](const Fighter& each) { return HasReported(each, battle.phase); });
}

void ReportPosition(const Request& request, const Seat& seat) {
    const Json& report = request.payload;
    const Position position{report["x"].Float(), report["y"].Float(), report["r"].Float()};
    Battle& battle = seat.battle;
    if (battle.phase == Phase::Move) {
        // A resent report must not move a tank whose position the server already holds.
        if (!seat.own.turn.position) seat.own.turn.position = position;
        if (!BothReported(battle)) return;
        // Both positions are set from here on, which SendPositions relies on.
        EnterPhase(request.world, battle, Phase::Target, kTargetTime);
        SendBoth(request.world, battle, SendPositions);
    } else if ((battle.phase == Phase::Target || battle.phase == Phase::Shot) && !seat.own.turn.healthReported) {
        // A position that comes after the barrier shows that this player missed the answer. Once
        // its health is in, it has plainly gone past that point, and gets nothing.
        SendPositions(request.world, battle, seat.own);
    }
}

void GoToTarget(const Request& request, const Seat& seat) {
    Battle& battle = seat.battle;
    // The request is still answered during Shot, for a player whose go was lost while the other's
    // aim or the clock moved the battle on.
    if ((battle.phase != Phase::Target && battle.phase != Phase::Shot) || seat.own.turn.healthReported) return;
    // A player's time to aim runs from the go, however late that is.
    if (battle.phase == Phase::Target && !seat.own.turn.toldToAim) battle.deadline = request.world.Now() + kTargetTime;
    // Keeps repeated requests from pushing the deadline on: either player can move it once a turn.
    seat.own.turn.toldToAim = true;
    request.Reply("requestTargetModeComplete");
}

// Reached when both aims are in, or from PassDeadline with one or both missing.
void Fire(World& world, Battle& battle) {
    for (Fighter& fighter : battle.fighters) {
        // An empty aim fills the gap, since SendAims and ResolveShots read both aims without
        // asking whether they are there.
        if (!fighter.turn.aim) fighter.turn.aim = Aim{};
        // Corrects the stored aim in place, so it must come before SendAims: both clients then
        // play the shot that was allowed, not the one asked for.
        LoadGun(world.tables, fighter, *fighter.turn.aim);
    }
    EnterPhase(world, battle, Phase::Shot, kShotTime);
    SendBoth(world, battle, SendAims);
}

void ReportAim(const Request& request, const Seat& seat) {
    const Json& report = request.payload;
    // The level is not taken from the report; LoadGun fills it in from the server's own data.
    const Aim aim{.power = report["power"].Float(),
                  .angle = report["angle"].Float(),
                  .fired = report["fired"].Bool(),
                  .ammoId = report["bulletId"].Int()};
    if (seat.battle.phase == Phase::Target) {
        if (!seat.own.turn.aim) seat.own.turn.aim = aim;
        if (BothReported(seat.battle)) Fire(request.world, seat.battle);
    } else if (seat.battle.phase == Phase::Shot && !seat.own.turn.healthReported) {
        SendAims(request.world, seat.battle, seat.own);
    }
}

// Only answers. The phase itself is opened by the aims, in Fire, and this request cannot bring it
// forward.
void GoToShot(const Request& request, const Seat& seat) {
    if (seat.battle.phase == Phase::Shot && !seat.own.turn.healthReported) request.Reply("requestFireModeComplete");
}

void BreakObject(const Request& request, const Seat& seat) {
    const int index = request.payload["BattleObject"].Int();
    const int team = seat.TeamCalled(request.payload["PlayerId"].Text());
    const auto gift = seat.battle.gifts.find(index);
    if (seat.battle.phase != Phase::Shot || gift == seat.battle.gifts.end()) return;
    // The first claim decides who broke the object. If the other player names someone else later,
    // the answer still carries the first breaker.
    if (!gift->second.wonByTeam) {
        gift->second.wonByTeam = team;
        // A health of zero, unlike none at all, puts the object into the list that SendHealths
        // sends.
        gift->second.objectHealth = 0;
        SendBrokenObject(request.world, seat.battle, seat.other, index);
    }
    // Outside the condition, so a repeated claim is answered again while the opponent is told just
    // once here.
    SendBrokenObject(request.world, seat.battle, seat.own, index);
}

void CloseShots(World& world, Battle& battle) {
    // A client honours a damage gift only for an object that it has seen break.
    for (const auto& [index, gift] : battle.gifts) {
        // Gifts applied in earlier turns stay in the battle and are passed over. This loop must
        // run before ResolveShots, which marks every won gift as applied.
        if (!gift.wonByTeam || gift.applied) continue;
        for (const Fighter& reader : battle.fighters) SendBrokenObject(world, battle, reader, index);
    }
    // Changes healths and rage, so the healths go out after it and the check for a destroyed tank
    // follows both.
    ResolveShots(world, battle);
    SendBoth(world, battle, SendHealths);
    if (battle.turn == terms::kLastTurn || std::ranges::any_of(battle.fighters, &Fighter::IsDestroyed)) {
        return Settle(world, battle);
    }
    EnterPhase(world, battle, Phase::Terrain, kTerrainTime);
}

void ReportHealth(const Request& request, const Seat& seat) {
    const float health = request.payload["Health"].Float();
    const int wasted = request.payload["WasteHealth"].Int();
    // The barrier has opened already, so a late repeat gets the resolved healths again and changes
    // nothing.
    if (seat.battle.phase == Phase::Terrain) return SendHealths(request.world, seat.battle, seat.own);
    if (seat.battle.phase != Phase::Shot || seat.own.turn.healthReported) return;
    // Has to precede CloseShots below, which hands out the gifts noted here.
    NoteObjects(seat, request.payload["BattleObjects"]);
    seat.own.turn.healthReported = true;
    // Keeps the client's figure between zero and the full tank: 1200 reported for a tank of 1000
    // counts as 1000.
    seat.own.health = std::clamp(health, 0.f, seat.own.fullHealth);
    AddRage(request.world.tables, seat.own, wasted);
    if (BothReported(seat.battle)) CloseShots(request.world, seat.battle);
}

// The two grounds differ a little after every turn. The first to arrive becomes both players'.
void ReportTerrain(const Request& request, const Seat& seat) {
    std::vector<float> heights = request.payload["Map"].Floats();
    if (heights.size() > kMostHeights) throw Refusal("no map is that wide");
    Battle& battle = seat.battle;
    if (battle.phase == Phase::Terrain) {
        // Both flags are checked, so neither the other player's ground nor a repeat of the first
        // can replace the one chosen.
        if (!seat.own.turn.terrainReported && !seat.other.turn.terrainReported) battle.heights = std::move(heights);
        seat.own.turn.terrainReported = true;
        if (!BothReported(battle)) return;
        ++battle.turn;
        // Must happen before Move begins. A position left from the last turn would count as a
        // report and open the next barrier at once.
        for (Fighter& fighter : battle.fighters) fighter.turn = {};
        EnterPhase(request.world, battle, Phase::Move, kMoveTime);
        SendBoth(request.world, battle, SendNextTurn);
    } else if (battle.phase == Phase::Move && battle.turn > 1 && !seat.own.turn.position) {
        SendNextTurn(request.world, battle, seat.own);
    }
}

// Passes the movement on for show and stores nothing. The position that counts comes with
// ReportPosition.
void RelayPosition(const Request& request, const Seat& seat) {
    if (seat.battle.phase != Phase::Move) return;
    Tell(request.world, seat.other, "getTankPositionFromServer",
         {{"PlayerId", seat.own.displayId}, {"x", request.payload["x"].Float()}});
}

void RelayAngle(const Request& request, const Seat& seat) {
    if (seat.battle.phase != Phase::Target) return;
    Tell(request.world, seat.other, "getTankTargetFromServer",
         {{"PlayerId", seat.own.displayId}, {"angle", request.payload["angle"].Float()}});
}

// A client without a card to fire says nothing, so it has to be told until it is seen to have heard.
void Remind(World& world, Battle& battle) {
    battle.nextReminder = world.Now() + kReminderInterval;
    for (const Fighter& fighter : battle.fighters) {
        if (HasReported(fighter, battle.phase)) continue;
        // Aims and the end of the battle are the two things sent unasked; in the other phases the
        // client's own repeats bring the answer.
        if (battle.phase == Phase::Shot) SendAims(world, battle, fighter);
        if (battle.phase == Phase::Over) CallEnd(world, fighter);
    }
}

// Only an aim may be left out. Whoever keeps silent at another barrier has gone.
void PassDeadline(World& world, Battle& battle) {
    if (battle.phase == Phase::Target) return Fire(world, battle);
    // Must be read before Settle changes the phase, or it would ask who has taken the result. If
    // both were silent, both forfeit and the battle is a draw.
    for (Fighter& fighter : battle.fighters) fighter.forfeited = !HasReported(fighter, battle.phase);
    Settle(world, battle);
    for (const Fighter& fighter : battle.fighters) CallEnd(world, fighter);
}

void WatchClocks(World& world) {
    for (const auto& [playerId, battle] : world.Memory<Battles>()) {
        if (!battle->IsOnline()) continue;
        if (world.Now() < battle->deadline) {
            if (world.Now() >= battle->nextReminder) Remind(world, *battle);
        } else if (battle->phase != Phase::Over) {
            PassDeadline(world, *battle);
        }
    }
}

// Wraps a handler so that it runs only with a seat in an online battle that is still going. Once
// the battle is Over, whatever the client sends is answered with the end, so the handlers need no
// case for it.
Family::Handler InBattle(void (*handle)(const Request&, const Seat&)) {
    return [handle](const Request& request) {
        const auto seat = SeatOrSignIn(request);
        if (!seat || !seat->battle.IsOnline()) return;
        if (seat->battle.phase == Phase::Over) return CallEnd(request.world, seat->own);
        handle(request, *seat);
    };
}

}  // namespace

void BeginFirstTurn(World& world, Battle& battle) {
    // The first move's deadline also covers the entrance, which later turns do not have.
    EnterPhase(world, battle, Phase::Move, kEntranceTime + kMoveTime);
}

void AddOnlineReferee(Family& family) {
    family.On("SendTankPositionToServer", InBattle(RelayPosition));
    // A move can end by the clock or by an empty tank of fuel, and both count as the same report.
    // Aims have two such events as well.
    family.On("TimeUpMove", InBattle(ReportPosition));
    family.On("FuelDone", InBattle(ReportPosition));
    family.On("RequestTargetMode", InBattle(GoToTarget));
    family.On("SendTankTargetToServer", InBattle(RelayAngle));
    family.On("TimeUpTarget", InBattle(ReportAim));
    family.On("TargetDone", InBattle(ReportAim));
    family.On("RequestFireMode", InBattle(GoToShot));
    family.On("SendDistroyBattleObject", InBattle(BreakObject));
    family.On("HealthDone", InBattle(ReportHealth));
    family.On("RequestNextTurn", InBattle(ReportTerrain));
    family.EveryTick(WatchClocks);
}

}  // namespace server
