/*
 * Keeps each clan's feed in the clan_feed table and sends its changes to the members who are
 * online. Publish stores an entry, trims the feed and pushes the entry; Withdraw deletes a request
 * and pushes it once more under another kind. Reading goes from table rows through ReadEntries to
 * FeedEntry values, which EntryJson renders separately for each reader, because the ids shown
 * depend on who is reading.
 */
#include "server/clans/feed.h"

#include "server/core/world.h"

namespace server {
namespace {

using Kind = FeedEntry::Kind;

// Open join requests and challenges do not count towards this and are not trimmed.
constexpr int kFeedLength = 100;

std::vector<FeedEntry> ReadEntries(const std::vector<Row>& rows) {
    std::vector<FeedEntry> entries;
    for (const Row& row : rows) {
        entries.push_back({.clan = row.Int("clan"),
                           .kind = static_cast<Kind>(row.Int("kind")),
                           .sender = row.Text("sender"),
                           .text = row.Text("text"),
                           .target = row.Text("target"),
                           .oldRank = static_cast<Rank>(row.Int("old_rank")),
                           .newRank = static_cast<Rank>(row.Int("new_rank")),
                           .number = row.Int("number"),
                           .date = row.When("date")});
    }
    return entries;
}

// The message takes one of three forms: a battle type for a challenge, plain text for an entry
// without a target, and otherwise the member concerned with the old and the new rank.
Json ContentJson(World& world, const FeedEntry& entry, const std::string& readerId) {
    if (entry.kind == Kind::Challenge) return {{"BattleType", 0}};
    if (entry.target.empty()) return entry.text;
    const Player& target = world.players.Get(entry.target);
    return {{"MemberId", IdFor(readerId, target)},
            {"MemberName", target.name},
            {"CPos", entry.oldRank},
            {"BPos", entry.newRank}};
}

void PushToMembers(World& world, const FeedEntry& entry) {
    for (const Membership& member : MembersOf(world, entry.clan)) {
        // Members who are offline are skipped, and nothing is queued for them here.
        if (!world.post.IsOnline(member.playerId)) continue;
        world.post.Push(member.playerId, "getClanMessage",
                        {{"Message", EntryJson(world, entry, member.playerId)}, {"MessageTimeLeft", 0}});
    }
}

void ForgetOldEntries(World& world, int clan) {
    // Skips the newest 100 ordinary entries and deletes the rest: of 103, the three oldest go.
    // SQLite accepts OFFSET only after a LIMIT, and -1 stands for no limit.
    world.db.Run(
        "DELETE FROM clan_feed WHERE number IN (SELECT number FROM clan_feed WHERE clan = ? AND kind NOT IN (?, ?) "
        "ORDER BY number DESC LIMIT -1 OFFSET ?)",
        {clan, Kind::JoinRequest, Kind::Challenge, kFeedLength});
}

}  // namespace

FeedEntry Publish(World& world, FeedEntry entry) {
    entry.date = world.Now();
    world.db.Run(
        "INSERT INTO clan_feed VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)",
        {entry.clan, entry.kind, entry.sender, entry.text, entry.target, entry.oldRank, entry.newRank, entry.date});
    // The database assigns the number, and the pushed message needs it for its id, so this has to
    // come after the insert and before the push.
    entry.number = static_cast<int>(world.db.LastInsertedId());
    ForgetOldEntries(world, entry.clan);
    PushToMembers(world, entry);
    return entry;
}

void Withdraw(World& world, FeedEntry request) {
    world.db.Run("DELETE FROM clan_feed WHERE number = ?", {request.number});
    // The number stays the same, so the message carries the id of the request it replaces, such as
    // "m42". This kind is only pushed here, as the row is already gone.
    request.kind = Kind::Withdrawn;
    PushToMembers(world, request);
}

std::vector<FeedEntry> FeedOf(World& world, int clan) {
    // Numbers grow with each insert, so ordering by them gives the order of publication.
    return ReadEntries(world.db.Rows("SELECT * FROM clan_feed WHERE clan = ? ORDER BY number", {clan}));
}

std::vector<FeedEntry> OpenRequests(World& world, Kind kind) {
    return ReadEntries(world.db.Rows("SELECT * FROM clan_feed WHERE kind = ? ORDER BY number", {kind}));
}

std::vector<FeedEntry> OpenRequests(World& world, Kind kind, const Player& sender) {
    return ReadEntries(
        world.db.Rows("SELECT * FROM clan_feed WHERE kind = ? AND sender = ? ORDER BY number", {kind, sender.id}));
}

const std::string& IdFor(const std::string& readerId, const Player& player) {
    // The reference points into the given player and lasts no longer than that player does.
    return player.id == readerId ? player.id : player.displayId;
}

Json EntryJson(World& world, const FeedEntry& entry, const std::string& readerId) {
    const Player& sender = world.players.Get(entry.sender);
    Json json{{"Id", entry.Id()},
              {"SenderId", IdFor(readerId, sender)},
              {"Name", sender.name},
              {"Type", entry.kind},
              {"Message", ContentJson(world, entry, readerId)},
              {"Date", IsoText(entry.date)}};
    // These are the applicant's present trophies and avatar, not those at the time of asking.
    if (entry.kind == Kind::JoinRequest) json.Set("Trophy", sender.trophies).Set("Avatar", sender.avatar);
    return json;
}

}  // namespace server
