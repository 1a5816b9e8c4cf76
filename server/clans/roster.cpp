/*
 * Stores clans and their members, and answers questions about size, score and rank. Temporary
 * triggers keep a row of totals per clan in clan_totals, which serves the ranking and the listing,
 * while FindClan adds up the tables themselves. A Directory in the world's memory holds all listed
 * clans by id. Each function here that writes a clan or a member marks the clan as stale through
 * Revise, and ListedClans reads the stale ones again when it is next called. Code that changes
 * these tables elsewhere would keep the totals right through the triggers but leave the Directory
 * out of date.
 */
#include "server/clans/roster.h"

#include <algorithm>
#include <set>

#include "net/typed_text.h"
#include "server/core/text.h"
#include "server/core/world.h"

namespace server {
namespace {

// The inner joins leave out a clan without members. A query built on this has to add its own GROUP
// BY, or the totals would run over all matching clans together.
const std::string kClansWithTotals =
    "SELECT clans.*, count(*) AS members, sum(players.trophies) AS score FROM clans "
    "JOIN clan_members ON clan_members.clan = clans.id JOIN players ON players.id = clan_members.player ";

// The same totals, kept up to date by the database itself in the same transactions as the changes to them, so that
// the best clans are a read along an index rather than a sum over every member. Only in this connection: the file
// holds nothing that it could not do without.
const char* const kClanTotals = R"(
    CREATE TEMP TABLE clan_totals (clan INTEGER PRIMARY KEY, members INTEGER NOT NULL, score INTEGER NOT NULL);
    INSERT INTO clan_totals SELECT clan, count(*), sum(players.trophies) FROM clan_members
        JOIN players ON players.id = clan_members.player GROUP BY clan;
    CREATE INDEX temp.clan_totals_by_score ON clan_totals (score DESC, clan);

    CREATE TEMP TRIGGER clan_totals_join AFTER INSERT ON main.clan_members BEGIN
        INSERT INTO clan_totals SELECT new.clan, 1, trophies FROM players WHERE id = new.player
            ON CONFLICT (clan) DO UPDATE SET members = members + 1, score = score + excluded.score;
    END;
    CREATE TEMP TRIGGER clan_totals_leave AFTER DELETE ON main.clan_members BEGIN
        UPDATE clan_totals SET members = members - 1,
            score = score - (SELECT trophies FROM players WHERE id = old.player)
            WHERE clan = old.clan AND EXISTS (SELECT 1 FROM players WHERE id = old.player);
        DELETE FROM clan_totals WHERE clan = old.clan AND members = 0;
    END;
    CREATE TEMP TRIGGER clan_totals_move AFTER UPDATE OF player, clan ON main.clan_members BEGIN
        UPDATE clan_totals SET members = members - 1,
            score = score - (SELECT trophies FROM players WHERE id = old.player)
            WHERE clan = old.clan AND EXISTS (SELECT 1 FROM players WHERE id = old.player);
        DELETE FROM clan_totals WHERE clan = old.clan AND members = 0;
        INSERT INTO clan_totals SELECT new.clan, 1, trophies FROM players WHERE id = new.player
            ON CONFLICT (clan) DO UPDATE SET members = members + 1, score = score + excluded.score;
    END;
    CREATE TEMP TRIGGER clan_totals_trophies AFTER UPDATE OF trophies ON main.players
        WHEN new.trophies != old.trophies BEGIN
        UPDATE clan_totals SET score = score + new.trophies - old.trophies
            WHERE clan = (SELECT clan FROM clan_members WHERE player = new.id);
    END;
    CREATE TEMP TRIGGER clan_totals_new_player AFTER INSERT ON main.players BEGIN
        INSERT INTO clan_totals SELECT clan, 1, new.trophies FROM clan_members WHERE player = new.id
            ON CONFLICT (clan) DO UPDATE SET members = members + 1, score = score + excluded.score;
    END;
)";

// A listed clan is one with members: those have totals.
const std::string kListedClans =
    "SELECT clans.*, clan_totals.members, clan_totals.score FROM clan_totals "
    "JOIN clans ON clans.id = clan_totals.clan ";
// On equal scores the lower clan id comes first; ClanRank counts by the same rule.
const std::string kClansByScore = kListedClans + "ORDER BY clan_totals.score DESC, clan_totals.clan ";

// Every listed clan by id, read again only where a change has been since.
struct Directory {
    // False until the first call of ListedClans has loaded the whole list.
    bool read = false;
    // Sorted by clan id, as the binary search in ListedClans requires.
    std::vector<Listing> clans;
    // A set, so a clan that changes many times between two calls is read again just once.
    std::set<int> stale;
};

Listing ListingOf(Clan clan) {
    // A change of trophies does not mark the clan as stale, so a score kept here would go out of
    // date. The member count may stay, because each change of members does mark it.
    clan.score = 0;
    // Worked out before the clan is moved away in the next line, while its name is still there.
    std::string shown = ShownName(clan.name);
    return {std::move(clan), std::move(shown)};
}

void Revise(World& world, int clan) {
    // Only leaves a mark and reads nothing, so it may come before or after the write itself.
    world.Memory<Directory>().stale.insert(clan);
}

Clan ReadClan(const Row& row) {
    const Charter charter{.name = row.Text("name"),
                          .flag = row.Int("flag"),
                          .banner = row.Text("banner"),
                          .province = row.Text("province"),
                          .byApproval = row.Bool("by_approval"),
                          .minTrophies = row.Int("min_trophies")};
    // Needs the members and score columns, which a plain select from clans does not have.
    return {charter, row.Int("id"), row.Int("members"), row.Int("score")};
}

Membership ReadMember(const Row& row) {
    return {row.Text("player"), row.Int("clan"), static_cast<Rank>(row.Int("rank"))};
}

}  // namespace

// Along the index of the order, which holds both: nothing else is read.
void EachClanScore(World& world, const std::function<bool(int clan, int score)>& take) {
    // What take returns is handed on to Each as the result for that row.
    world.db.Each("SELECT clan, score FROM clan_totals ORDER BY score DESC, clan", {},
                  [&](const Row& row) { return take(row.Int("clan"), row.Int("score")); });
}

std::string ShownName(const std::string& name) {
    return LowerCased(net::CleanText(name, std::string::npos));
}

// The clans that changed since the last call are read again, one by one; the first call reads them all.
const std::vector<Listing>& ListedClans(World& world) {
    Directory& directory = world.Memory<Directory>();
    auto& clans = directory.clans;
    if (!directory.read) {
        clans.clear();
        world.db.Each(kClansByScore, {}, [&](const Row& row) {
            clans.push_back(ListingOf(ReadClan(row)));
            return true;
        });
        // The query delivers the clans by score, but the updates below search by id.
        std::ranges::sort(clans, {}, [](const Listing& listing) { return listing.clan.id; });
        directory.read = true;
        // The full read has just covered these changes too.
        directory.stale.clear();
    }
    for (const int id : directory.stale) {
        // Finds the clan, or the place where it belongs. With clans 3, 5 and 9 and a stale 7 this
        // points at 9: if 7 is listed now, it is inserted before 9 and the order holds.
        const auto place =
            std::ranges::lower_bound(clans, id, {}, [](const Listing& listing) { return listing.clan.id; });
        const bool known = place != clans.end() && place->clan.id == id;
        // Empty for a clan that is gone or has no members, which is then erased if it was known.
        const auto clan = ListedClan(world, id);
        if (clan && known) {
            *place = ListingOf(*clan);
        } else if (clan) {
            clans.insert(place, ListingOf(*clan));
        } else if (known) {
            clans.erase(place);
        }
    }
    directory.stale.clear();
    // The next call may change this list, so references to its listings should not be kept beyond
    // that.
    return clans;
}

std::optional<Clan> ListedClan(World& world, int clan) {
    const auto row = world.db.One(kListedClans + "WHERE clan_totals.clan = ?", {clan});
    return row ? std::optional(ReadClan(*row)) : std::nullopt;
}

std::vector<Clan> BestClans(World& world, int most) {
    std::vector<Clan> clans;
    for (const Row& row : world.db.Rows(kClansByScore + "LIMIT ?", {most})) clans.push_back(ReadClan(row));
    return clans;
}

int ClanRank(World& world, int clan) {
    const auto own = world.db.One(
        "SELECT score FROM clan_totals JOIN clans ON clans.id = clan_totals.clan WHERE clan_totals.clan = ?", {clan});
    if (!own) {
        // A clan that is not listed ranks behind all that are: with 12 listed, it gets 13.
        return world.db.One("SELECT count(*) AS listed FROM clan_totals JOIN clans ON clans.id = clan_totals.clan")
                   ->Int("listed") +
               1;
    }
    const int score = own->Int("score");
    // Counts the clans with a higher score, then those with the same score and a lower id. With
    // clan 4 at 900 and clans 2 and 6 at 700, clan 6 has 1 + 1 ahead of it and ranks third.
    const auto ahead = world.db.One(
        "SELECT (SELECT count(*) FROM clan_totals JOIN clans ON clans.id = clan_totals.clan WHERE score > ?) + "
        "(SELECT count(*) FROM clan_totals JOIN clans ON clans.id = clan_totals.clan WHERE score = ? AND clan < ?) "
        "AS ahead",
        {score, score, clan});
    return ahead->Int("ahead") + 1;
}

std::string ClanTotalsSchema() {
    // Temporary tables and triggers end with their connection, so each new one has to run this
    // again, once clan_members and players exist. A membership may be stored before its player:
    // the join trigger then adds nothing, and the one on new players makes up for it.
    return kClanTotals;
}

std::optional<Clan> FindClan(World& world, const std::string& id) {
    // The id is text, often straight from a request. SQLite converts it for the comparison with
    // the integer column, and text that is no number matches no clan.
    const auto row = world.db.One(kClansWithTotals + "WHERE clans.id = ? GROUP BY clans.id", {id});
    return row ? std::optional(ReadClan(*row)) : std::nullopt;
}

std::optional<Clan> ClanOf(World& world, const Player& player) {
    const auto member = MembershipOf(world, player);
    return member ? FindClan(world, std::to_string(member->clan)) : std::nullopt;
}

std::optional<Membership> MembershipOf(World& world, const Player& player) {
    // One row at most, since the table allows each player a single membership, on which the upsert
    // in StoreMember relies.
    const auto row = world.db.One("SELECT * FROM clan_members WHERE player = ?", {player.id});
    return row ? std::optional(ReadMember(*row)) : std::nullopt;
}

std::vector<Membership> MembersOf(World& world, int clan) {
    std::vector<Membership> members;
    // In the order of joining. A change of rank updates the row in place, so the member keeps the
    // same position.
    for (const Row& row : world.db.Rows("SELECT * FROM clan_members WHERE clan = ? ORDER BY rowid", {clan})) {
        members.push_back(ReadMember(row));
    }
    return members;
}

// The new clan has no members yet, so neither FindClan nor ListedClans shows it until a first
// member is stored.
int FoundClan(World& world, const Charter& charter) {
    world.db.Run(
        "INSERT INTO clans (name, flag, banner, province, by_approval, min_trophies) VALUES (?, ?, ?, ?, ?, ?)",
        {charter.name, charter.flag, charter.banner, charter.province, charter.byApproval, charter.minTrophies});
    const int clan = static_cast<int>(world.db.LastInsertedId());
    Revise(world, clan);
    return clan;
}

void StoreCharter(World& world, int clan, const Charter& charter) {
    Revise(world, clan);
    world.db.Run(
        "UPDATE clans SET name = ?, flag = ?, banner = ?, province = ?, by_approval = ?, min_trophies = ? WHERE id = ?",
        {charter.name, charter.flag, charter.banner, charter.province, charter.byApproval, charter.minTrophies, clan});
}

// A member of another clan stays there, with the new rank: that clan is the one that changed.
void StoreMember(World& world, const Membership& member) {
    // RETURNING tells which clan the row really belongs to. A mere change of rank does not touch
    // the totals, as their update trigger watches only the player and clan columns.
    for (const Row& row : world.db.Rows("INSERT INTO clan_members VALUES (?, ?, ?) ON CONFLICT (player) "
                                        "DO UPDATE SET rank = excluded.rank RETURNING clan",
                                        {member.playerId, member.clan, member.rank})) {
        Revise(world, row.Int("clan"));
    }
}

void DropMember(World& world, const Membership& member) {
    // Marks the clan named by the caller, and below the one the deleted row belonged to, in case
    // the two differ.
    Revise(world, member.clan);
    for (const Row& row :
         world.db.Rows("DELETE FROM clan_members WHERE player = ? RETURNING clan", {member.playerId})) {
        Revise(world, row.Int("clan"));
    }
    // A clan ends with its last member, and its feed goes with it. Its row of totals has already
    // been deleted by the trigger, so the next ListedClans drops it from the list.
    if (!MembersOf(world, member.clan).empty()) return;
    world.db.Run("DELETE FROM clans WHERE id = ?", {member.clan});
    world.db.Run("DELETE FROM clan_feed WHERE clan = ?", {member.clan});
}

}  // namespace server
