/*
 * Answers the clients' requests about clans: finding, founding and changing one, reading its
 * members and feed, chatting and writing to everyone in it. Handlers look up the player's
 * membership afresh and judge rights by it, not by what the client claims. Clans, members and feed
 * live in the tables set up at the end, where the membership, challenge and computer player parts
 * are also added. The clan's name and flag are written into player records and profiles through
 * events.
 */
#include "server/clans/clans.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "server/clans/challenges.h"
#include "server/clans/computers.h"
#include "server/clans/membership.h"
#include "server/core/family.h"
#include "server/core/text.h"
#include "server/players/economy.h"

namespace server {
namespace {

constexpr int kNameLength = 20;
constexpr int kBannerLength = 120;
constexpr int kProvinceLength = 3;
constexpr int kChatLength = 100;
constexpr std::size_t kSearchResults = 50;
constexpr int kHighestMinTrophies = 5000;

// Both kinds of result are put into the answers, and their numbers follow from the order here, so
// a new one belongs at the end.
enum class CreateResult { Created, AlreadyFounded, Refused };
enum class UpdateResult { Saved, NoClan, NotAllowed };

// None when the name is shorter than two characters.
std::optional<Charter> ReadCharter(const Json& payload) {
    const std::string name = TypedText(payload["Name"], kNameLength);
    // Cutting the name to one character changes nothing if it had no more than that, so equality
    // means that it is too short. Out-of-range numbers are not refused but moved to the nearest
    // limit: 9000 trophies become 5000, and flag 0 becomes 1.
    if (name == TypedText(payload["Name"], 1)) return std::nullopt;
    return Charter{.name = name,
                   .flag = std::max(payload["Flag"].Int(), 1),
                   .banner = TypedText(payload["Banner"], kBannerLength, Lines::Kept),
                   .province = TypedText(payload["Province"], kProvinceLength),
                   .byApproval = payload["AcceptRequire"].Bool(),
                   .minTrophies = std::clamp(payload["MinTrophyReq"].Int(), 0, kHighestMinTrophies)};
}

Json SummaryJson(const Clan& clan) {
    return {{"Id", std::to_string(clan.id)},
            {"Name", clan.name},
            {"Flag", clan.flag},
            {"Banner", clan.banner},
            {"Province", clan.province},
            {"AcceptRequire", clan.byApproval},
            {"Closed", false},
            {"MinTrophyReq", clan.minTrophies},
            {"MemberCount", clan.memberCount},
            {"Score", clan.score}};
}

// IdFor is given the reader as well as the member, so a list made for one player should not be
// sent to another.
Json MembersJson(const Request& request, int clan) {
    return Json::Array(MembersOf(request.world, clan), [&](const Membership& member) {
        const Player& player = request.world.players.Get(member.playerId);
        return Json{{"Id", IdFor(request.player.id, player)},
                    {"DisplayId", player.displayId},
                    {"Name", player.name},
                    {"Trophy", player.trophies},
                    {"Avatar", player.avatar},
                    {"Post", member.rank}};
    });
}

// A filter that the client leaves out falls back on a value that passes: without "Flag", for
// instance, the clan's flag is compared with itself. The trophies are a lower bound on what the
// clan demands, so 1000 finds clans that ask for 1000 or more.
bool Matches(const Clan& clan, const Json& filter) {
    return clan.memberCount >= filter.IntOr("MemberCountFrom", 0) &&
           clan.memberCount <= filter.IntOr("MemberCountTo", kClanSize) &&
           clan.flag == filter.IntOr("Flag", clan.flag) && clan.province == filter.TextOr("Province", clan.province) &&
           clan.byApproval == filter.BoolOr("AcceptRequire", clan.byApproval) &&
           clan.minTrophies >= filter.IntOr("MinTrophyReq", 0);
}

// Each clan's name and charter are kept, so the clans that a search finds are known at once; then the order is read
// along its index, by ids and scores alone, until the page is full or all of them have been met.
void Search(const Request& request) {
    World& world = request.world;
    const std::vector<Listing>& listed = ListedClans(world);
    std::vector<const Listing*> matching;  // by id, as they are listed
    if (!listed.empty()) {
        const std::string wanted = ShownName(request.payload.TextOr("Name"));
        for (const Listing& listing : listed) {
            // An empty name is found in all names, so the other filters then decide alone.
            if (listing.shownName.find(wanted) != std::string::npos && Matches(listing.clan, request.payload)) {
                // These point into the shared listing, which must stay unchanged until the search
                // is over.
                matching.push_back(&listing);
            }
        }
    }
    Json found = Json::Array();
    const std::size_t most = std::min(kSearchResults, matching.size());
    // Without a match the walk could never fill a page and would read all the scores for nothing.
    if (most > 0) {
        EachClanScore(world, [&](int id, int score) {
            // A binary search, which relies on the matches being in order of id. It gives the
            // first id not below the one sought, so the line after it must still check that they
            // are equal.
            const auto match =
                std::ranges::lower_bound(matching, id, {}, [](const Listing* listing) { return listing->clan.id; });
            if (match == matching.end() || (*match)->clan.id != id) return true;
            // A copy, because the score comes from the index being read and the listing itself is
            // shared.
            Clan clan = (*match)->clan;
            clan.score = score;
            found.Push(SummaryJson(clan));
            // False ends the walk. With 7 matches it stops at the seventh, however many clans
            // follow.
            return found.Size() < most;
        });
    }
    request.Reply("searchClanComplete", {{"Clans", found}});
}

// A repeated request from one who already leads a clan is told so and not charged again; a member
// of lower rank is refused.
CreateResult Found(World& world, Player& player, const std::optional<Charter>& charter) {
    if (const auto own = MembershipOf(world, player)) {
        return own->rank == Rank::Leader ? CreateResult::AlreadyFounded : CreateResult::Refused;
    }
    const Config& config = world.tables.config;
    // The metal is spent by the last condition, so it is only taken once the charter and the
    // experience have passed.
    if (!charter || player.xp < config.clanMinXp || !SpendMetal(player, config.clanMetalPrice)) {
        return CreateResult::Refused;
    }
    Enrol(world, player, FoundClan(world, *charter), Rank::Leader);
    return CreateResult::Created;
}

void Create(const Request& request) {
    const CreateResult result = Found(request.world, request.player, ReadCharter(request.payload));
    // Read again after the attempt, so that a new founder gets the new id. A player who was in a
    // clan already gets the id of that one, whatever the result.
    const auto own = MembershipOf(request.world, request.player);
    request.Reply(
        "newClanComplete",
        {{"status", result}, {"ClanId", own ? std::to_string(own->clan) : ""}, {"Metal", request.player.metal}});
}

// A charter that cannot be read and a rank below leader give the same result. Having no clan is
// checked first and has its own.
UpdateResult Amend(const Request& request) {
    const auto charter = ReadCharter(request.payload);
    const auto own = MembershipOf(request.world, request.player);
    if (!own) return UpdateResult::NoClan;
    if (!charter || own->rank != Rank::Leader) return UpdateResult::NotAllowed;
    StoreCharter(request.world, own->clan, *charter);
    return UpdateResult::Saved;
}

// Splits the feed in two, as the client reads requests to join apart from the rest. Both lists
// keep the order of the feed.
void WriteFeed(const Request& request, int clan, Json& answer) {
    Json messages = Json::Array();
    Json joinRequests = Json::Array();
    for (const FeedEntry& entry : FeedOf(request.world, clan)) {
        Json& list = entry.kind == FeedEntry::Kind::JoinRequest ? joinRequests : messages;
        list.Push(EntryJson(request.world, entry, request.player.id));
    }
    answer.Set("Messages", messages).Set("Requests", joinRequests);
}

// Only the answer about the player's own clan holds the feed.
void Describe(const Request& request) {
    World& world = request.world;
    // The presence of the key decides, not its value: a player who names his own clan by id gets
    // the answer without the feed.
    const bool own = !request.payload.Has("ClanId");
    const auto clan = own ? ClanOf(world, request.player) : FindClan(world, request.payload["ClanId"].Text());
    // When no clan is found the answer is still sent, with an empty clan and without the list of
    // members.
    Json answer{{"Now", IsoText(world.Now())}, {"Clan", clan ? SummaryJson(*clan) : Json()}};
    if (clan) answer.Set("Members", MembersJson(request, clan->id));
    if (clan && own) WriteFeed(request, clan->id, answer);
    request.Reply(own ? "getClanComplete" : "getOtherClanComplete", answer);
}

// An unknown clan gives an empty list and "Already" false, not an error.
void ListMembers(const Request& request) {
    const auto clan = FindClan(request.world, request.payload["Id"].Text());
    request.Reply("getClanMembersComplete",
                  {{"Members", clan ? MembersJson(request, clan->id) : Json::Array()},
                   {"Already", clan && HasAskedToJoin(request.world, request.player, clan->id)}});
}

// One who has just been removed may not know it yet, so an outsider's line is dropped without a complaint.
void Chat(const Request& request) {
    const std::string text = TypedText(request.payload["Message"], kChatLength);
    const auto own = MembershipOf(request.world, request.player);
    if (!own || text.empty()) return;
    Publish(request.world, {.clan = own->clan, .sender = own->playerId, .text = text});
    // Returns the id that the client gave its line, so that it can tell which one was taken.
    request.Reply("clanMessageComplete", {{"Id", request.payload["Id"].Text()}});
}

void Broadcast(const Request& request) {
    World& world = request.world;
    const InboxEntry letter{.kind = InboxEntry::Kind::ClanMessage,
                            .text = TypedText(request.payload["Message"], kBroadcastLength, Lines::Kept),
                            .senderId = request.player.displayId,
                            .senderName = request.player.name};
    const auto own = MembershipOf(world, request.player);
    // The comparison relies on the ranks being declared in rising order, with the leader above the
    // co-leader. All of this is checked before the first letter goes out, so a refused broadcast
    // reaches nobody.
    if (!own || own->rank < Rank::CoLeader || letter.text.empty()) throw Refusal("no right to broadcast, or no text");
    // The sender is a member too and gets the letter like the others.
    for (const Membership& member : MembersOf(world, own->clan)) {
        SendToInbox(world, world.players.Get(member.playerId), letter);
    }
}

// A player without a clan gets none of the three keys, rather than empty values.
void WriteRecord(World& world, const RecordWritten& event) {
    const auto clan = ClanOf(world, event.player);
    if (!clan) return;
    event.record.Set("ClanId", std::to_string(clan->id)).Set("ClanName", clan->name).Set("ClanFlag", clan->flag);
}

void WriteProfile(World& world, const ProfileWritten& event) {
    const auto clan = ClanOf(world, event.player);
    if (clan) event.profile.Set("ClanName", clan->name).Set("ClanFlag", clan->flag);
}

}  // namespace

void AddClans(Family& family) {
    // The range runs from the first rank to the last, so a rank added outside these two would be
    // turned down by the tables. The same holds for the kinds of feed entry below.
    constexpr ColumnRule kRank = Whole(static_cast<int>(Rank::Member), static_cast<int>(Rank::Leader));
    // The text limits are the constants that also cut what players type, so a longer limit has to
    // be changed in one place only.
    family.Table({"clans",
                  {{"id", kCount, "PRIMARY KEY AUTOINCREMENT"},
                   {"name", Text(kNameLength)},
                   {"flag", kCount},
                   {"banner", Text(kBannerLength)},
                   {"province", Text(kProvinceLength)},
                   {"by_approval", kFlag},
                   {"min_trophies", Whole(0, kHighestMinTrophies)}}});
    // With the player as the key, nobody can be in two clans at once.
    family.Table({"clan_members", {{"player", kText, "PRIMARY KEY"}, {"clan", kCount}, {"rank", kRank}}});
    family.Table(
        {"clan_feed",
         {{"number", kCount, "PRIMARY KEY AUTOINCREMENT"},
          {"clan", kCount},
          {"kind", Whole(static_cast<int>(FeedEntry::Kind::Joined), static_cast<int>(FeedEntry::Kind::Withdrawn))},
          {"sender", kText},
          {"text", Text(kChatLength)},
          {"target", kText},
          {"old_rank", kRank},
          {"new_rank", kRank},
          {"date", kMoment}}});
    // These serve the common look-ups: the members and the feed of one clan, and the open entries
    // of one kind from one sender. They name the tables above, so they come after them.
    family.Schema(
        "CREATE INDEX IF NOT EXISTS clan_members_by_clan ON clan_members (clan);"
        "CREATE INDEX IF NOT EXISTS clan_feed_by_clan ON clan_feed (clan);"
        "CREATE INDEX IF NOT EXISTS clan_feed_by_kind ON clan_feed (kind, sender)");
    family.Schema(ClanTotalsSchema());
    family.AtStart([](World& world) { ListedClans(world); });  // so that no search waits for it
    family.On("SearchClan", Search);
    family.On("CreateClan", Create);
    family.On("UpdateClan", [](const Request& request) {
        request.Reply("updateClanComplete", {{"Result", Amend(request)}});
    });
    family.On("GetClan", Describe);
    family.On("GetClanMembers", ListMembers);
    family.On("ClanMessage", Chat);
    family.On("ClanPushMessage", Broadcast);
    family.When<RecordWritten>(WriteRecord);
    family.When<ProfileWritten>(WriteProfile);
    AddMembership(family);
    AddChallenges(family);
    AddComputerPlayers(family);
}

}  // namespace server
