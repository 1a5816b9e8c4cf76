/*
 * Finds a player's battle and gives the helpers that the referees share. A request becomes a Seat
 * through the Battles map, and the Seat's references point into the stored Battle without owning
 * it. Tell sends nothing to bots, so callers may pass either fighter.
 */
#include "server/battle/battle.h"

#include <algorithm>
#include <cmath>

#include "server/core/family.h"

namespace server {
namespace {

constexpr int kEndMode = 5;
constexpr Duration kFirstReminder = std::chrono::seconds(2);

}  // namespace

float Fighter::HealthPercent() const {
    // With 1500 full health, 2 left gives floor(1.33) / 10 = 0.1, but 1 left gives floor(0.67) /
    // 10 = 0, which IsDestroyed counts as destroyed.
    return std::floor(health * 1000 / fullHealth) / 10;
}

std::string BattleName(const Battle& battle) {
    return (battle.friendly ? "friendly battle " : "battle ") + battle.id;
}

int Seat::TeamCalled(const std::string& id) const {
    if (id == own.playerId) return own.team;
    return id == other.displayId ? other.team : Gift::kNobody;
}

std::optional<Seat> SeatOf(World& world, const std::string& playerId) {
    const auto found = world.Memory<Battles>().find(playerId);
    if (found == world.Memory<Battles>().end()) return std::nullopt;
    Battle& battle = *found->second;
    // Dereferenced unchecked: a battle must be stored only under the ids of its own fighters, as
    // Match does.
    Fighter& own = *std::ranges::find(battle.fighters, playerId, &Fighter::playerId);
    return Seat{battle, own, battle.Opponent(own)};
}

std::optional<Seat> SeatOrSignIn(const Request& request) {
    auto seat = SeatOf(request.world, request.player.id);
    if (!seat && !request.player.InTutorial()) request.Reply("login");
    return seat;
}

void EnterPhase(const World& world, Battle& battle, Phase phase, Duration allowed) {
    battle.phase = phase;
    battle.phaseBegan = world.Now();
    battle.deadline = world.Now() + allowed;
    battle.nextReminder = world.Now() + kFirstReminder;
}

void Tell(World& world, const Fighter& fighter, std::string_view event, const Json& payload) {
    if (fighter.IsHuman()) world.post.Push(fighter.playerId, event, payload);
}

void CallEnd(World& world, const Fighter& fighter) {
    if (!fighter.resultTaken) Tell(world, fighter, "GameMode", {{"GameMode", kEndMode}});
}

void NoteObjects(const Seat& seat, const Json& objects) {
    auto gifts = seat.battle.gifts;  // so that a malformed entry changes nothing
    for (const auto& [key, status] : objects.Members()) {
        const auto found = gifts.find(status["Id"].Int());
        if (found == gifts.end() || found->second.wonByTeam) continue;
        Gift& gift = found->second;
        const float health = std::max(status["Health"].Float(), 0.f);
        // The lowest report stands: 40 followed by 55 stays 40.
        gift.objectHealth = std::min(gift.objectHealth.value_or(health), health);
        // An id that is neither player's stores kNobody. That still fills the optional, so later
        // reports on this object are skipped.
        if (health == 0) gift.wonByTeam = seat.TeamCalled(status["PID"].Text());
    }
    seat.battle.gifts = std::move(gifts);
}

}  // namespace server
