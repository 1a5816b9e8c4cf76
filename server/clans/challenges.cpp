/*
 * Lets a clan member offer a friendly battle through the clan's feed, and keeps the offer there
 * while the client goes on asking. The first request publishes an entry and later ones only renew
 * the time it was last heard, while a check on every tick withdraws those that have gone quiet.
 * Accepting starts the battle and withdraws the challenges of both players. The entries are stored
 * in the feed, but the times and the last acceptance are held in memory.
 */
#include "server/clans/challenges.h"

#include "server/battle/battles.h"
#include "server/core/family.h"
#include "server/players/collection.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Kind = FeedEntry::Kind;

constexpr Duration kChallengeLapses = 6s;  // a waiting client repeats it every second
constexpr Duration kInFlight = 2s;         // how long a repeat may trail the withdrawal
constexpr int kEmptySlot = -1;

enum class ChallengeResult { Waiting = 0, Ended = 3 };

// All by player id.
struct Challengers {
    std::map<std::string, Time> lastHeard;
    std::map<std::string, Time> withdrawnAt;
    std::map<std::string, std::string> lastAccepted;
};

void Challenge(const Request& request) {
    World& world = request.world;
    const Player& player = request.player;
    auto& challengers = world.Memory<Challengers>();
    // Clears out old withdrawals of all players, so the map stays small. One made at 10.0 s still
    // silences a repeat at 11.5 s, but no longer one at 12.0 s.
    std::erase_if(challengers.withdrawnAt, [&](const auto& entry) { return world.Now() >= entry.second + kInFlight; });
    if (RepeatMatch(world, player) || challengers.withdrawnAt.contains(player.id)) return;

    const auto own = MembershipOf(world, player);
    // TakeDeck stores the deck as well as judging it, so it comes last and runs only for a clan
    // member outside maintenance.
    if (!own || world.options.maintenance || !TakeDeck(request)) {
        WithdrawChallenge(world, player);
        return request.Reply("clanBattleComplete", {{"Result", ChallengeResult::Ended}});
    }
    const auto open = OpenRequests(world, Kind::Challenge, player);
    const FeedEntry challenge =
        open.empty() ? Publish(world, {.clan = own->clan, .kind = Kind::Challenge, .sender = player.id}) : open.front();
    challengers.lastHeard[player.id] = world.Now();
    request.Reply("clanBattleComplete", {{"Result", ChallengeResult::Waiting}, {"ReqId", challenge.Id()}});
}

void Cancel(const Request& request) {
    WithdrawChallenge(request.world, request.player);
    // Without this, a repeat already on its way would publish the challenge again just after it
    // was withdrawn.
    request.world.Memory<Challengers>().withdrawnAt[request.player.id] = request.world.Now();
    request.Reply("leftClanBattleComplete", {{"Result", 0}, {"ReqId", request.payload.TextOr("ReqId")}});
}

void DropLapsed(World& world) {
    const auto lastHeard = world.Memory<Challengers>().lastHeard;  // a copy: withdrawing changes it
    for (const auto& [id, heard] : lastHeard) {
        // A player who has gone offline loses the challenge at the next tick; one still connected
        // loses it after more than six seconds of silence.
        if (world.Now() > heard + kChallengeLapses || !world.post.IsOnline(id)) {
            WithdrawChallenge(world, world.players.Get(id));
        }
    }
}

}  // namespace

bool TakeDeck(const Request& request) {
    const Json* slots = request.payload.Find("Deck");
    std::vector<int> deck = slots ? slots->Ints() : std::vector<int>{};
    std::erase(deck, kEmptySlot);
    return StoreDeck(request.world, request.player, deck);
}

bool AcceptChallenge(World& world, const FeedEntry& challenge, const Player& guest) {
    const Player& host = world.players.Get(challenge.sender);
    // The battle is started before anything is withdrawn, so a failed attempt leaves the challenge
    // open for others.
    if (host.id == guest.id || !StartFriendlyBattle(world, host, guest)) return false;
    WithdrawChallenge(world, host);
    WithdrawChallenge(world, guest);
    world.Memory<Challengers>().lastAccepted[guest.id] = challenge.Id();
    return true;
}

bool RepeatAcceptance(World& world, const Player& guest, const std::string& challengeId) {
    const auto& accepted = world.Memory<Challengers>().lastAccepted;
    const auto last = accepted.find(guest.id);
    // The match is sent again only if the id is that of the guest's latest acceptance, which is
    // why RepeatMatch stands last.
    return last != accepted.end() && last->second == challengeId && RepeatMatch(world, guest);
}

// Does no harm when nothing is open, so callers need not check first.
void WithdrawChallenge(World& world, const Player& player) {
    for (const FeedEntry& challenge : OpenRequests(world, Kind::Challenge, player)) Withdraw(world, challenge);
    world.Memory<Challengers>().lastHeard.erase(player.id);
}

void AddChallenges(Family& family) {
    // DropLapsed only visits challenges heard since the start, so entries left from an earlier run
    // would never lapse.
    family.AtStart([](World& world) { world.db.Run("DELETE FROM clan_feed WHERE kind = ?", {Kind::Challenge}); });
    family.On("ClanBattle", Challenge);
    family.On("LeftClanBattle", Cancel);
    family.EveryTick(DropLapsed);
}

}  // namespace server
