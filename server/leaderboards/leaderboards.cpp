#include "server/leaderboards/leaderboards.h"

#include <algorithm>
#include <array>

#include "server/clans/roster.h"
#include "server/core/family.h"
#include "server/pass/season.h"
#include "server/players/economy.h"
#include "server/profiles/profiles.h"

namespace server {
namespace {

constexpr int kListed = 100;
constexpr std::array kMedals{"GoldMedal", "SilverMedal", "BronzeMedal"};
constexpr int kPodium = kMedals.size();

// Spares every tick a look into the database.
struct SeasonWatch {
    Time nextCheck;
};

const Json& Table(const World& world) {
    return world.tables.files.at("leaderboard");
}

enum class Among { Everyone, Computers };

// Of two players with the same trophies, the display id decides.
std::vector<Player*> BestPlayers(World& world, int most, Among among = Among::Everyone) {
    std::vector<Player*> best;
    for (const Row& row : world.db.Rows("SELECT id FROM players WHERE trophies > 0 AND (computer OR ?) "
                                        "ORDER BY trophies DESC, display_id LIMIT ?",
                                        {among == Among::Everyone, most})) {
        best.push_back(&world.players.Get(row.Text("id")));
    }
    return best;
}

int RankOf(World& world, const Player& player) {
    const auto row = world.db.One("SELECT count(*) AS ahead FROM players WHERE (-trophies, display_id) < (?, ?)",
                                  {-player.trophies, player.displayId});
    return row->Int("ahead") + 1;
}

// The client reads the details by their order.
Json LeaderJson(World& world, const Player& player) {
    const Json profile = PublicProfile(world, player);
    return {{"score", player.trophies},
            {"member_data", Json{{"DisplayName", player.name},
                                 {"DisplayId", player.displayId},
                                 {"ClanName", profile["ClanName"]},
                                 {"ClanFlag", profile.IntOr("ClanFlag", 0)}}}};
}

Json PreviousWinners(World& world) {
    const auto rows = world.db.Rows(
        "SELECT * FROM season_winners WHERE season = (SELECT max(season) FROM season_winners) ORDER BY place");
    return Json::Array(rows, [&](const Row& row) {
        const Player& winner = world.players.Get(row.Text("player"));
        return Json{{"DisplayName", winner.name},
                    {"DisplayId", winner.displayId},
                    {"ClanName", PublicProfile(world, winner)["ClanName"]},
                    {"Trophy", row.Int("trophies")}};
    });
}

void ListPlayers(const Request& request) {
    World& world = request.world;
    Json gifts{{"MinTrophy", Table(world)["minTrophy"]}};
    for (const Json& gift : Table(world)["gifts"].Items()) gifts.Set(gift["name"].Text(), gift["gems"]);
    const auto leader = [&](const Player* player) { return LeaderJson(world, *player); };
    request.Reply("getLeaderBoardComplete",
                  {{"Leaders", Json::Array(BestPlayers(world, kListed), leader)},
                   {"Rank", RankOf(world, request.player)},
                   {"Gifts", gifts},
                   {"PreviousWinner", PreviousWinners(world)},
                   {"NextReset", (Season::Current(world).Next().Start() - world.Now()).count()}});
}

Json ClanLeaderJson(const Clan& clan) {
    return {{"score", clan.score},
            {"member_data", Json{{"Id", std::to_string(clan.id)},
                                 {"Name", clan.name},
                                 {"Province", clan.province},
                                 {"MemberCount", clan.memberCount},
                                 {"Flag", clan.flag}}}};
}

void ListClans(const Request& request) {
    std::vector<Clan> clans = ClansByScore(request.world);
    const auto member = MembershipOf(request.world, request.player);
    const auto rank = member ? std::ranges::find(clans, member->clan, &Clan::id) - clans.begin() + 1 : 0;
    if (clans.size() > kListed) clans.resize(kListed);
    request.Reply("getClanLeaderBoardComplete", {{"Leaders", Json::Array(clans, ClanLeaderJson)}, {"Rank", rank}});
}

void CrownWinners(World& world, int season, Among among) {
    int place = 0;
    for (const Player* winner : BestPlayers(world, kPodium, among)) {
        world.db.Run("INSERT INTO season_winners VALUES (?, ?, ?, ?)", {season, place++, winner->id, winner->trophies});
    }
}

void SendGifts(World& world) {
    const auto& gifts = Table(world)["gifts"].Items();
    int rank = 0;
    for (Player* player : BestPlayers(world, gifts.back()["lastRank"].Int())) {
        if (++rank > kListed && player->trophies < Table(world)["minTrophy"].Int()) return;
        if (player->computer) continue;
        const auto gift = std::ranges::find_if(gifts, [&](const Json& row) { return rank <= row["lastRank"].Int(); });
        SendToInbox(world, *player, {.kind = InboxEntry::Kind::GemGift, .number = (*gift)["gems"].Int()});
    }
}

// Computer players keep theirs, since they never play to win them back.
void ResetTrophies(World& world) {
    const int most = Table(world)["minTrophy"].Int() - 1;
    for (const Row& row : world.db.Rows("SELECT id FROM players WHERE trophies > ?", {most})) {
        Player& player = world.players.Get(row.Text("id"));
        if (!player.computer) player.trophies = most;
    }
}

bool HasWinners(World& world, int season) {
    return world.db.One("SELECT place FROM season_winners WHERE season = ?", {season}).has_value();
}

// Seasons that passed while the server was off count as one. At the very first start, the computer players that are
// there already become last season's winners. The server inside the game never shows a bare podium, as it never
// shows a bare list: a season that was counted before its computer players came is crowned once they are there.
// A season that was never played is crowned with computer players alone: a real player wins no medal for it.
void FollowSeason(World& world) {
    Time& nextCheck = world.Memory<SeasonWatch>().nextCheck;
    if (world.Now() < nextCheck) return;
    const Season season = Season::Current(world);
    const int last = world.db.One("SELECT max(id) AS id FROM leaderboard_seasons")->Int("id");
    if (last < season.id) {
        world.players.StoreChanged();
        world.db.Run("INSERT INTO leaderboard_seasons VALUES (?)", {season.id});
        CrownWinners(world, season.Previous().id, last > 0 ? Among::Everyone : Among::Computers);
        if (last > 0) {
            SendGifts(world);
            ResetTrophies(world);
        }
    } else if (world.options.insideGame && !HasWinners(world, season.Previous().id)) {
        world.players.StoreChanged();
        CrownWinners(world, season.Previous().id, Among::Computers);
    }
    nextCheck = season.Next().Start();
}

void WriteMedals(World& world, const ProfileWritten& event) {
    for (int place = 0; place < kPodium; ++place) {
        const auto row = world.db.One("SELECT count(*) AS won FROM season_winners WHERE player = ? AND place = ?",
                                      {event.player.id, place});
        event.profile.Set(kMedals[place], row->Int("won"));
    }
}

}  // namespace

void AddLeaderboards(Family& family) {
    family.Table({"leaderboard_seasons", {{"id", kCount, "PRIMARY KEY"}}});
    family.Table({"season_winners",
                  {{"season", kCount},
                   {"place", Whole(0, kPodium - 1)},
                   {"player", kText},
                   {"trophies", Whole(0, kCounterLimit)}}});
    family.On("GetLeaderBoard", ListPlayers);
    family.On("GetClanLeaderBoard", ListClans);
    family.AtStart(FollowSeason);
    family.EveryTick(FollowSeason);
    family.When<ProfileWritten>(WriteMedals);
}

}  // namespace server
