#include "server/clans/roster.h"

#include "server/core/world.h"

namespace server {
namespace {

const std::string kClansWithTotals =
    "SELECT clans.*, count(*) AS members, sum(players.trophies) AS score FROM clans "
    "JOIN clan_members ON clan_members.clan = clans.id JOIN players ON players.id = clan_members.player ";

Clan ReadClan(const Row& row) {
    const Charter charter{.name = row.Text("name"),
                          .flag = row.Int("flag"),
                          .banner = row.Text("banner"),
                          .province = row.Text("province"),
                          .byApproval = row.Bool("by_approval"),
                          .minTrophies = row.Int("min_trophies")};
    return {charter, row.Int("id"), row.Int("members"), row.Int("score")};
}

Membership ReadMember(const Row& row) {
    return {row.Text("player"), row.Int("clan"), static_cast<Rank>(row.Int("rank"))};
}

}  // namespace

std::vector<Clan> ClansByScore(World& world) {
    std::vector<Clan> clans;
    for (const Row& row : world.db.Rows(kClansWithTotals + "GROUP BY clans.id ORDER BY score DESC, clans.id")) {
        clans.push_back(ReadClan(row));
    }
    return clans;
}

std::optional<Clan> FindClan(World& world, const std::string& id) {
    const auto row = world.db.One(kClansWithTotals + "WHERE clans.id = ? GROUP BY clans.id", {id});
    return row ? std::optional(ReadClan(*row)) : std::nullopt;
}

std::optional<Clan> ClanOf(World& world, const Player& player) {
    const auto member = MembershipOf(world, player);
    return member ? FindClan(world, std::to_string(member->clan)) : std::nullopt;
}

std::optional<Membership> MembershipOf(World& world, const Player& player) {
    const auto row = world.db.One("SELECT * FROM clan_members WHERE player = ?", {player.id});
    return row ? std::optional(ReadMember(*row)) : std::nullopt;
}

std::vector<Membership> MembersOf(World& world, int clan) {
    std::vector<Membership> members;
    for (const Row& row : world.db.Rows("SELECT * FROM clan_members WHERE clan = ? ORDER BY rowid", {clan})) {
        members.push_back(ReadMember(row));
    }
    return members;
}

int FoundClan(World& world, const Charter& charter) {
    world.db.Run(
        "INSERT INTO clans (name, flag, banner, province, by_approval, min_trophies) VALUES (?, ?, ?, ?, ?, ?)",
        {charter.name, charter.flag, charter.banner, charter.province, charter.byApproval, charter.minTrophies});
    return static_cast<int>(world.db.LastInsertedId());
}

void StoreCharter(World& world, int clan, const Charter& charter) {
    world.db.Run(
        "UPDATE clans SET name = ?, flag = ?, banner = ?, province = ?, by_approval = ?, min_trophies = ? WHERE id = ?",
        {charter.name, charter.flag, charter.banner, charter.province, charter.byApproval, charter.minTrophies, clan});
}

void StoreMember(World& world, const Membership& member) {
    world.db.Run("INSERT INTO clan_members VALUES (?, ?, ?) ON CONFLICT (player) DO UPDATE SET rank = excluded.rank",
                 {member.playerId, member.clan, member.rank});
}

void DropMember(World& world, const Membership& member) {
    world.db.Run("DELETE FROM clan_members WHERE player = ?", {member.playerId});
    if (!MembersOf(world, member.clan).empty()) return;
    world.db.Run("DELETE FROM clans WHERE id = ?", {member.clan});
    world.db.Run("DELETE FROM clan_feed WHERE clan = ?", {member.clan});
}

}  // namespace server
