/*
 * Decides who may join, leave, remove, promote or answer, and carries the decision out on the
 * roster and the feed. Each handler looks up the requesting player's own membership first, checks
 * the target against it, and then changes the roster and publishes an entry. Because the feed is
 * pushed to whoever is a member at that moment, the order of storing and publishing decides
 * whether the player concerned hears the news. ApplyTo and AnswerJoinRequest are also the way in
 * for computer players, so both repeat no check that a handler alone would make.
 */
#include "server/clans/membership.h"

#include "server/clans/challenges.h"
#include "server/core/family.h"

namespace server {
namespace {

using Kind = FeedEntry::Kind;

// The values of these four enums go into the replies as they are, so reordering them changes what
// the client is told.
enum class LeaveResult { Left, NoClan, LeaderMustStay };
enum class RemoveResult { Removed, RankTooLow, Oneself, NoClan, AlreadyGone };
enum class RankResult { Changed, NotAllowed, NoClan, NoSuchMember, AlreadyHeld };
enum class ProcessResult { Done, NotAllowed, ClanFull, Gone };

// Any other value of DoWhat counts as a refusal.
constexpr int kAccept = 0;

// The member of that clan whom the request names.
std::optional<Membership> NamedMember(const Request& request, int clan) {
    // Mirrors IdFor: players know themselves by their player id and others by the display id.
    const std::string id = request.payload["MemberId"].Text();
    const Player* named = id == request.player.id ? &request.player : request.world.players.FindByDisplayId(id);
    const auto member = named ? MembershipOf(request.world, *named) : std::nullopt;
    // Someone in another clan counts as not found, so an officer cannot reach beyond the own clan.
    return member && member->clan == clan ? member : std::nullopt;
}

void Join(const Request& request) {
    const auto clan = FindClan(request.world, request.payload["ClanId"].Text());
    // An unknown clan id gets the same answer as a clan that refuses.
    const JoinResult result = clan ? ApplyTo(request.world, request.player, *clan) : JoinResult::Refused;
    request.Reply("joinClanComplete", {{"Result", result}, {"ClanId", request.payload["ClanId"].Text()}});
}

// The farewell goes out first, so that the one who leaves hears it too.
void Dismiss(World& world, const Membership& member, const FeedEntry& farewell) {
    // The challenge has to go while its sender is still a member. When the last member goes,
    // DropMember deletes the clan and its feed, the farewell included.
    WithdrawChallenge(world, world.players.Get(member.playerId));
    Publish(world, farewell);
    DropMember(world, member);
}

LeaveResult Leave(World& world, const Player& player) {
    const auto own = MembershipOf(world, player);
    if (!own) return LeaveResult::NoClan;
    // A leader can leave only as the last member, which ends the clan. With others present,
    // leadership has to be handed over first.
    if (own->rank == Rank::Leader && MembersOf(world, own->clan).size() > 1) return LeaveResult::LeaderMustStay;
    Dismiss(world, *own, {.clan = own->clan, .kind = Kind::Left, .sender = player.id});
    return LeaveResult::Left;
}

RemoveResult Remove(const Request& request) {
    const auto own = MembershipOf(request.world, request.player);
    if (!own) return RemoveResult::NoClan;
    const auto target = NamedMember(request, own->clan);
    if (!target) return RemoveResult::AlreadyGone;
    // Comes before the rank check, which would otherwise answer RankTooLow, since nobody outranks
    // themselves.
    if (target->playerId == own->playerId) return RemoveResult::Oneself;
    // Equal rank is not enough: one co-leader cannot remove another.
    if (target->rank >= own->rank) return RemoveResult::RankTooLow;
    Dismiss(request.world, *target,
            {.clan = own->clan, .kind = Kind::Removed, .sender = own->playerId, .target = target->playerId});
    return RemoveResult::Removed;
}

void GiveRank(World& world, const Membership& officer, const Membership& member, Rank rank) {
    // The given membership was read before this change, so its rank still serves as the old rank
    // in the entry below.
    StoreMember(world, {member.playerId, member.clan, rank});
    Publish(world, {.clan = member.clan,
                    .kind = Kind::RankChanged,
                    .sender = officer.playerId,
                    .target = member.playerId,
                    .oldRank = member.rank,
                    .newRank = rank});
}

RankResult ChangeRank(const Request& request) {
    // The number comes from the client unchecked; the bounds in staysBelow and the exact match in
    // handsOver keep out values that are no rank.
    const auto rank = static_cast<Rank>(request.payload["Pos"].Int());
    const auto own = MembershipOf(request.world, request.player);
    if (!own) return RankResult::NoClan;
    const auto target = NamedMember(request, own->clan);
    if (!target) return RankResult::NoSuchMember;
    if (target->rank == rank) return RankResult::AlreadyHeld;

    // Making someone leader can never pass staysBelow, because the new rank must lie under the
    // officer's own. Handing over is therefore a case of its own, open only from the leader to a
    // co-leader.
    const bool handsOver = own->rank == Rank::Leader && target->rank == Rank::CoLeader && rank == Rank::Leader;
    const bool staysBelow = target->rank < own->rank && rank >= Rank::Member && rank < own->rank;
    if (!handsOver && !staysBelow) return RankResult::NotAllowed;
    GiveRank(request.world, *own, *target, rank);
    // The former leader steps down second, so the clan is never without a leader in between. The
    // feed gets one entry for each of the two changes.
    if (handsOver) GiveRank(request.world, *own, *own, Rank::CoLeader);
    return RankResult::Changed;
}

ProcessResult AnswerChallenge(const Request& request, const FeedEntry& challenge) {
    // The order matters: a refusal does not touch the deck, and the challenge is accepted only
    // once TakeDeck has succeeded. A refusal leaves the challenge open for other members.
    const bool accepted = request.payload["DoWhat"].Int() == kAccept && TakeDeck(request) &&
                          AcceptChallenge(request.world, challenge, request.player);
    return accepted ? ProcessResult::Done : ProcessResult::Gone;  // no other refusal reopens the player's doors
}

// A join request goes by its sender's id, a challenge by its own.
ProcessResult Process(const Request& request) {
    World& world = request.world;
    const std::string id = request.payload["ReqId"].Text();
    const auto own = MembershipOf(world, request.player);
    if (!own) return ProcessResult::Gone;
    for (const FeedEntry& entry : FeedOf(world, own->clan)) {
        // Checked before any rank, so that every member can take up a challenge.
        if (entry.kind == Kind::Challenge && entry.Id() == id) return AnswerChallenge(request, entry);
        // Compares the display id, since that is how EntryJson names the sender of a join request
        // to other members.
        if (entry.kind != Kind::JoinRequest || world.players.Get(entry.sender).displayId != id) continue;
        if (own->rank == Rank::Member) return ProcessResult::NotAllowed;
        const bool accepted = request.payload["DoWhat"].Int() == kAccept;
        // False can only mean a full clan here, as a rejection does not fail.
        return AnswerJoinRequest(world, entry, request.player, accepted) ? ProcessResult::Done
                                                                         : ProcessResult::ClanFull;
    }
    // No open entry matches, which is also the case for a request that has been answered already.
    return RepeatAcceptance(world, request.player, id) ? ProcessResult::Done : ProcessResult::Gone;
}

}  // namespace

void Enrol(World& world, const Player& player, int clan, Rank rank) {
    // Withdrawn before the player is stored, so the newcomer is not among the members who receive
    // these withdrawals. Room in the clan is not checked here; ApplyTo and AnswerJoinRequest do
    // that before they call.
    for (const FeedEntry& request : OpenRequests(world, Kind::JoinRequest, player)) Withdraw(world, request);
    StoreMember(world, {player.id, clan, rank});
}

JoinResult ApplyTo(World& world, const Player& player, const Clan& clan) {
    if (const auto own = MembershipOf(world, player)) {
        return own->clan == clan.id ? JoinResult::AlreadyMember : JoinResult::Refused;
    }
    // The member count is the one in the given Clan, so callers should pass one that was read just
    // before.
    if (player.xp < world.tables.config.clanMinXp || player.trophies < clan.minTrophies ||
        clan.memberCount >= kClanSize) {
        return JoinResult::Refused;
    }
    if (!clan.byApproval) {
        Enrol(world, player, clan.id, Rank::Member);
        // Published after enrolling, so that the newcomer receives the entry as well.
        Publish(world, {.clan = clan.id, .kind = Kind::Joined, .sender = player.id});
        return JoinResult::Joined;
    }
    // Asking twice gives the same answer but adds no second entry to the feed.
    if (!HasAskedToJoin(world, player, clan.id)) {
        Publish(world, {.clan = clan.id, .kind = Kind::JoinRequest, .sender = player.id});
    }
    return JoinResult::Requested;
}

bool HasAskedToJoin(World& world, const Player& player, int clan) {
    return std::ranges::count(OpenRequests(world, Kind::JoinRequest, player), clan, &FeedEntry::clan) > 0;
}

bool AnswerJoinRequest(World& world, const FeedEntry& request, const Player& officer, bool accepted) {
    // Counted afresh, because the clan may have filled up while the request was open.
    if (accepted && std::ssize(MembersOf(world, request.clan)) >= kClanSize) return false;
    if (accepted) {
        // Enrol withdraws this request together with the player's others, so only a rejection has
        // to withdraw it separately.
        Enrol(world, world.players.Get(request.sender), request.clan, Rank::Member);
    } else {
        Withdraw(world, request);
    }
    // An accepted player is a member by now and gets this entry; a rejected one is not and does
    // not.
    Publish(world, {.clan = request.clan,
                    .kind = accepted ? Kind::Accepted : Kind::Rejected,
                    .sender = officer.id,
                    .target = request.sender});
    return true;
}

void AddMembership(Family& family) {
    family.On("JoinClan", Join);
    // In this and the following handlers the action runs while the reply is being put together, so
    // its feed entries are pushed before the reply is made.
    family.On("LeftMember", [](const Request& request) {
        request.Reply("leftMemberComplete", {{"Result", Leave(request.world, request.player)}});
    });
    family.On("RevokeMember", [](const Request& request) {
        request.Reply("revokeMemberComplete", {{"Result", Remove(request)}, {"MemberId", request.payload["MemberId"]}});
    });
    family.On("ChangeMemberPos", [](const Request& request) {
        request.Reply("changeMemberPosComplete", {{"Result", ChangeRank(request)}});
    });
    family.On("RequestProcess", [](const Request& request) {
        request.Reply("requestProcessComplete", {{"Result", Process(request)}, {"ReqId", request.payload["ReqId"]}});
    });
}

}  // namespace server
