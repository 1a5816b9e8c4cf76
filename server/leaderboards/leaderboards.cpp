#include "server/leaderboards/leaderboards.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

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

// Counted along the index of the board's order, the players ahead and then those level with the player before it.
int RankOf(World& world, const Player& player) {
    const auto row = world.db.One(
        "SELECT (SELECT count(*) FROM players WHERE trophies > ?) + "
        "(SELECT count(*) FROM players WHERE trophies = ? AND display_id < ?) AS ahead",
        {player.trophies, player.trophies, player.displayId});
    return row->Int("ahead") + 1;
}

// The client reads the details by their order. A player outside any clan shows an empty name and flag 0, as a
// profile does.
Json LeaderJson(const Row& row) {
    return {{"score", row.Int("trophies")},
            {"member_data", Json{{"DisplayName", row.Text("name")},
                                 {"DisplayId", row.Text("display_id")},
                                 {"ClanName", row.Text("clan_name")},
                                 {"ClanFlag", row.Int("clan_flag")}}}};
}

Json ClanLeaderJson(const Clan& clan) {
    return {{"score", clan.score},
            {"member_data", Json{{"Id", std::to_string(clan.id)},
                                 {"Name", clan.name},
                                 {"Province", clan.province},
                                 {"MemberCount", clan.memberCount},
                                 {"Flag", clan.flag}}}};
}

// Marks a board stale in the transaction of a change that may alter it, so that a board is kept between requests for
// as long as the changes lie below its last place. The players' board shows each player's trophies, name, display id
// and clan; the clans' board each clan's score, members, name, flag and province. A change at or above the last place,
// or one that crosses it, is one that may. Only in this connection, as the clans' totals are.
const char* const kBoardMarks = R"(
    CREATE TEMP TABLE board_marks (board TEXT PRIMARY KEY, lowest INTEGER NOT NULL, stale INTEGER NOT NULL);
    INSERT INTO board_marks VALUES ('players', 0, 1), ('clans', 0, 1);

    CREATE TEMP TRIGGER players_board_change AFTER UPDATE OF trophies, name, display_id ON main.players
        WHEN (new.trophies != old.trophies OR new.name != old.name OR new.display_id != old.display_id)
            AND max(new.trophies, old.trophies) >= (SELECT lowest FROM board_marks WHERE board = 'players') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players';
    END;
    CREATE TEMP TRIGGER players_board_newcomer AFTER INSERT ON main.players
        WHEN new.trophies >= (SELECT lowest FROM board_marks WHERE board = 'players') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players';
    END;
    CREATE TEMP TRIGGER players_board_join AFTER INSERT ON main.clan_members
        WHEN (SELECT trophies FROM players WHERE id = new.player)
            >= (SELECT lowest FROM board_marks WHERE board = 'players') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players';
    END;
    CREATE TEMP TRIGGER players_board_leave AFTER DELETE ON main.clan_members
        WHEN (SELECT trophies FROM players WHERE id = old.player)
            >= (SELECT lowest FROM board_marks WHERE board = 'players') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players';
    END;
    CREATE TEMP TRIGGER players_board_move AFTER UPDATE OF player, clan ON main.clan_members
        WHEN (SELECT max(trophies) FROM players WHERE id IN (old.player, new.player))
            >= (SELECT lowest FROM board_marks WHERE board = 'players') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players';
    END;
    CREATE TEMP TRIGGER boards_clan_change AFTER UPDATE OF name, flag, province ON main.clans
        WHEN new.name != old.name OR new.flag != old.flag OR new.province != old.province BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'players' AND EXISTS (SELECT 1 FROM clan_members
            JOIN players ON players.id = clan_members.player
            WHERE clan_members.clan = new.id AND players.trophies >= board_marks.lowest);
        UPDATE board_marks SET stale = 1
            WHERE board = 'clans' AND (SELECT score FROM clan_totals WHERE clan = new.id) >= board_marks.lowest;
    END;
    CREATE TEMP TRIGGER clans_board_change AFTER UPDATE OF score, members ON clan_totals
        WHEN (new.score != old.score OR new.members != old.members)
            AND max(new.score, old.score) >= (SELECT lowest FROM board_marks WHERE board = 'clans') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'clans';
    END;
    CREATE TEMP TRIGGER clans_board_listed AFTER INSERT ON clan_totals
        WHEN new.score >= (SELECT lowest FROM board_marks WHERE board = 'clans') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'clans';
    END;
    CREATE TEMP TRIGGER clans_board_unlisted AFTER DELETE ON clan_totals
        WHEN old.score >= (SELECT lowest FROM board_marks WHERE board = 'clans') BEGIN
        UPDATE board_marks SET stale = 1 WHERE board = 'clans';
    END;
)";

// Each board as it was last read.
struct Boards {
    Json players;
    Json clans;
};

// Reads the board again when it is stale, and marks it fresh with the score of its last place: a board that is not
// full takes in whatever has more than `none`.
const Json& Kept(World& world, Json& kept, std::string_view board, int none,
                 const std::function<std::pair<Json, std::optional<int>>()>& read) {
    if (!world.db.One("SELECT stale FROM board_marks WHERE board = ?", {board})->Bool("stale")) return kept;
    auto [leaders, last] = read();
    const int lowest = leaders.Size() < kListed || !last ? none + 1 : *last;
    world.db.Run("UPDATE board_marks SET stale = 0, lowest = ? WHERE board = ?", {lowest, board});
    kept = std::move(leaders);
    return kept;
}

const Json& PlayersBoard(World& world) {
    return Kept(world, world.Memory<Boards>().players, "players", 0, [&] {
        const auto rows = world.db.Rows(
            "SELECT players.trophies, players.name, players.display_id, coalesce(clans.name, '') AS "
            "clan_name, coalesce(clans.flag, 0) AS clan_flag FROM players "
            "LEFT JOIN clan_members ON clan_members.player = players.id "
            "LEFT JOIN clans ON clans.id = clan_members.clan "
            "WHERE players.trophies > 0 ORDER BY players.trophies DESC, players.display_id LIMIT ?",
            {kListed});
        const auto last = rows.empty() ? std::nullopt : std::optional(rows.back().Int("trophies"));
        return std::pair(Json::Array(rows, LeaderJson), last);
    });
}

// A clan's score is never below 0.
const Json& ClansBoard(World& world) {
    return Kept(world, world.Memory<Boards>().clans, "clans", -1, [&] {
        const auto clans = BestClans(world, kListed);
        const auto last = clans.empty() ? std::nullopt : std::optional(clans.back().score);
        return std::pair(Json::Array(clans, ClanLeaderJson), last);
    });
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
    request.Reply("getLeaderBoardComplete",
                  {{"Leaders", PlayersBoard(world)},
                   {"Rank", RankOf(world, request.player)},
                   {"Gifts", gifts},
                   {"PreviousWinner", PreviousWinners(world)},
                   {"NextReset", (Season::Current(world).Next().Start() - world.Now()).count()}});
}

void ListClans(const Request& request) {
    const auto member = MembershipOf(request.world, request.player);
    request.Reply("getClanLeaderBoardComplete", {{"Leaders", ClansBoard(request.world)},
                                                 {"Rank", member ? ClanRank(request.world, member->clan) : 0}});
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
    family.Schema("CREATE INDEX IF NOT EXISTS players_by_rank ON players (trophies DESC, display_id)");
    family.Schema(kBoardMarks);
    family.On("GetLeaderBoard", ListPlayers);
    family.On("GetClanLeaderBoard", ListClans);
    family.AtStart(FollowSeason);
    family.AtStart([](World& world) {  // so that no request waits for their first reading
        PlayersBoard(world);
        ClansBoard(world);
    });
    family.EveryTick(FollowSeason);
    family.When<ProfileWritten>(WriteMedals);
}

}  // namespace server
