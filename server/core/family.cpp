/*
 * Gathers what the families sign up into one shared Routes. A player's handler is wrapped and
 * stored as a guest handler, so both kinds share one map of event names; the wrapper looks the
 * player up and turns the banned away before the handler runs.
 */
#include "server/core/family.h"

#include <stdexcept>

namespace server {
namespace {

void HandleAsPlayer(const GuestRequest& request, const Family::Handler& handler) {
    // A newcomer's first battle sends battle events too, and must not be thrown back to sign-in for it.
    if (request.client.playerId.empty()) throw Refusal("not logged in");
    Player* player = request.world.players.Find(request.client.playerId);
    if (!player) return request.Reply("login");
    if (!TurnAwayBanned(request, *player)) handler({request, *player});
}

}  // namespace

void Family::Table(StoredTable table) {
    routes_.layout.tables.push_back(std::move(table));
}

void Family::Schema(const std::string& sql) {
    routes_.layout.schema.push_back(sql);
}

void Family::On(const std::string& event, Handler handler) {
    OnGuest(event, [handler = std::move(handler)](const GuestRequest& request) { HandleAsPlayer(request, handler); });
}

void Family::OnGuest(const std::string& event, GuestHandler handler) {
    // A name already taken keeps its first handler and throws, whichever kind either one is.
    if (!routes_.handlers.emplace(event, std::move(handler)).second) {
        throw std::logic_error("two families handle \"" + event + "\"");
    }
}

void Family::AtStart(Work work) {
    routes_.starts.push_back(std::move(work));
}

void Family::EveryTick(Work work) {
    routes_.ticks.push_back(std::move(work));
}

bool TurnAwayBanned(const GuestRequest& request, const Player& player) {
    // Rounded up, so a ban with 0.2 seconds left counts as 1 and still holds; at exactly zero it
    // is over.
    const auto left = std::chrono::ceil<std::chrono::seconds>(player.bannedUntil - request.world.Now()).count();
    if (left <= 0) return false;
    request.Reply("Banned", {{"MessageId", player.banReason}, {"RemainingTIme", left}});
    return true;
}

}  // namespace server
