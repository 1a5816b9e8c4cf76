#include "server/players/players.h"

#include <fmt/format.h>

#include <stdexcept>

#include "net/json.h"
#include "server/core/database.h"

namespace server {
namespace {

// The one list of a player's columns: the schema, reading and writing all come from it.
void ForEachColumn(auto& player, auto visit) {
    visit("id", player.id);
    visit("display_id", player.displayId);
    visit("name", player.name);
    visit("email", player.email);
    visit("avatar", player.avatar);
    visit("computer", player.computer);
    visit("created", player.created);
    visit("banned_until", player.bannedUntil);
    visit("ban_reason", player.banReason);
    visit("tutorial_step", player.tutorialStep);
    visit("metal", player.metal);
    visit("gems", player.gems);
    visit("coins", player.coins);
    visit("xp", player.xp);
    visit("trophies", player.trophies);
    visit("best_trophies", player.bestTrophies);
    visit("wins", player.wins);
    visit("three_star_wins", player.threeStarWins);
    visit("streak", player.streak);
    visit("best_streak", player.bestStreak);
    visit("selected_tank", player.selectedTank);
    visit("tanks", player.tanks);
    visit("ammo", player.ammo);
    visit("avatars", player.avatars);
    visit("inbox", player.inbox);
    visit("collector_stored", player.collector.stored);
    visit("collector_since", player.collector.since);
    visit("iron_mill_stored", player.ironMill.stored);
    visit("iron_mill_since", player.ironMill.since);
    visit("producing", player.producing);
    visit("production_boost_end", player.productionBoostEnd);
    visit("battle_boost_end", player.battleBoostEnd);
    visit("metal_reward_day", player.metalRewardDay);
    visit("metal_rewards", player.metalRewards);
    visit("follow_gift_taken", player.followGiftTaken);
}

// A list is kept as a JSON array in one column: nothing ever searches inside it.

Json ItemJson(int avatar) {
    return avatar;
}

Json ItemJson(const std::pair<const int, OwnedAmmo>& owned) {
    return {{"id", owned.first}, {"level", owned.second.level}, {"cards", owned.second.cards}};
}

Json ItemJson(const std::pair<const int, OwnedTank>& owned) {
    const auto& [id, tank] = owned;
    return {{"id", id},          {"level", tank.level}, {"cards", tank.cards},
            {"deck", tank.deck}, {"skins", tank.skins}, {"skin", tank.selectedSkin}};
}

Json ItemJson(const InboxEntry& entry) {
    return {{"kind", entry.kind},
            {"number", entry.number},
            {"text", entry.text},
            {"senderId", entry.senderId},
            {"senderName", entry.senderName},
            {"date", entry.date.time_since_epoch().count()}};
}

void AddItem(std::set<int>& avatars, const Json& json) {
    avatars.insert(json.Int());
}

void AddItem(std::map<int, OwnedAmmo>& ammo, const Json& json) {
    ammo[json["id"].Int()] = {json["level"].Int(), json["cards"].Int()};
}

void AddItem(std::map<int, OwnedTank>& tanks, const Json& json) {
    tanks[json["id"].Int()] = {json["level"].Int(), json["cards"].Int(), json["deck"].Ints(),
                               json["skins"].Map([](const Json& skin) { return skin.Text(); }), json["skin"].Text()};
}

void AddItem(std::vector<InboxEntry>& inbox, const Json& json) {
    inbox.push_back({static_cast<InboxEntry::Kind>(json["kind"].Int()), json["number"].Int(), json["text"].Text(),
                     json["senderId"].Text(), json["senderName"].Text(), Time{Duration{json["date"].Int64()}}});
}

template <typename T>
SqlValue ColumnValue(const T& field) {
    if constexpr (std::convertible_to<T, SqlValue>) {
        return field;
    } else {
        return Json::Array(field, [](const auto& item) { return ItemJson(item); }).Dump();
    }
}

template <typename T>
void ReadColumn(const Row& row, const char* column, T& field) {
    if (row.IsNull(column)) return;  // the column is younger than the account
    if constexpr (std::integral<T>) {
        field = static_cast<T>(row.Int64(column));
    } else if constexpr (std::same_as<T, Time>) {
        field = row.When(column);
    } else if constexpr (std::same_as<T, std::string>) {
        field = row.Text(column);
    } else {
        const Json items = Json::Parse(row.Text(column));
        for (const Json& item : items.Items()) AddItem(field, item);
    }
}

std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    const Player any;
    ForEachColumn(any, [&](const char* column, const auto&) { names.emplace_back(column); });
    return names;
}

std::string UpdateStatement() {
    return fmt::format("UPDATE players SET {} = ? WHERE id = ?", fmt::join(ColumnNames(), " = ?, "));
}

}  // namespace

Players::Players(Database& db) : db_(db) {
    db.Run("BEGIN");
    db.Run("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY)");
    for (const std::string& column : ColumnNames()) {
        if (db.One("SELECT 1 FROM pragma_table_info('players') WHERE name = ?", {column})) continue;
        db.RunScript("ALTER TABLE players ADD COLUMN " + column);
    }
    db.RunScript(R"(
        CREATE UNIQUE INDEX IF NOT EXISTS players_by_display_id ON players (display_id);
        CREATE INDEX IF NOT EXISTS players_by_email ON players (email);
        CREATE INDEX IF NOT EXISTS players_by_trophies ON players (trophies);
        COMMIT)");
}

Player* Players::Find(const std::string& id) {
    if (const auto known = inUse_.find(id); known != inUse_.end()) return &known->second.current;
    const auto row = db_.One("SELECT * FROM players WHERE id = ?", {id});
    if (!row) return nullptr;
    Player player;
    ForEachColumn(player, [&](const char* column, auto& field) { ReadColumn(*row, column, field); });
    return &(inUse_[id] = {player, player}).current;
}

Player* Players::FindByDisplayId(const std::string& displayId) {
    const auto row = db_.One("SELECT id FROM players WHERE display_id = ?", {displayId});
    return row ? Find(row->Text("id")) : nullptr;
}

Player* Players::FindByEmail(const std::string& email) {
    const auto row = db_.One("SELECT id FROM players WHERE email = ? AND email != ''", {email});
    return row ? Find(row->Text("id")) : nullptr;
}

Player& Players::Get(const std::string& id) {
    Player* player = Find(id);
    if (!player) throw std::runtime_error("no such player");
    return *player;
}

Player& Players::Add(const Player& player) {
    db_.Run("INSERT INTO players (id) VALUES (?)", {player.id});
    Store(player);
    return Get(player.id);
}

void Players::StoreChanged() {
    for (auto& [id, entry] : inUse_) {
        if (entry.current == entry.stored) continue;
        Store(entry.current);
        entry.stored = entry.current;
    }
}

void Players::Release() {
    inUse_.clear();
}

void Players::Store(const Player& player) {
    static const std::string kUpdate = UpdateStatement();
    Database::Values values;
    ForEachColumn(player, [&](const char*, const auto& field) { values.push_back(ColumnValue(field)); });
    values.emplace_back(player.id);
    db_.Run(kUpdate, values);
}

}  // namespace server
