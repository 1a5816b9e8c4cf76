/*
 * Moves accounts between the table `players` and memory. ForEachColumn ties each column to its
 * field and rule, and the statements, the reader and the schema are all built by walking it. Find
 * loads an account into inUse_ as two equal copies: callers change one, and StoreChanged compares
 * it with the other to see what must be written. Release then forgets them all, so it has to come
 * after StoreChanged if the changes are to be kept.
 */
#include "server/players/players.h"

#include <fmt/format.h>

#include <stdexcept>

#include "net/json.h"
#include "server/core/database.h"
#include "server/core/family.h"
#include "server/core/stored_tables.h"

namespace server {
namespace {

// The one list of a player's columns: the schema, reading, writing and the check of a stored file all come from it.
void ForEachColumn(auto& player, auto visit) {
    // Must stay first, because Table makes the first column visited the primary key.
    visit("id", player.id, kText);
    visit("display_id", player.displayId, kText);
    visit("name", player.name, Text(kPlayerNameLength));
    visit("email", player.email, Text(kEmailLength));
    visit("avatar", player.avatar, Whole(1, kBillion));
    visit("computer", player.computer, kFlag);
    visit("created", player.created, kMoment);
    visit("banned_until", player.bannedUntil, kMoment);
    visit("ban_reason", player.banReason, Whole(-1, 3));
    visit("tutorial_step", player.tutorialStep, Whole(0, kTutorialDone));
    visit("metal", player.metal, Whole(0, kCounterLimit));
    visit("gems", player.gems, Whole(0, kCounterLimit));
    visit("coins", player.coins, kCount);
    visit("xp", player.xp, kCount);
    visit("trophies", player.trophies, Whole(0, kCounterLimit));
    visit("best_trophies", player.bestTrophies, Whole(0, kCounterLimit));
    visit("wins", player.wins, kCount);
    visit("three_star_wins", player.threeStarWins, kCount);
    visit("streak", player.streak, kCount);
    visit("best_streak", player.bestStreak, kCount);
    visit("selected_tank", player.selectedTank, kCount);
    visit("tanks", player.tanks, kJson);
    visit("ammo", player.ammo, kJson);
    visit("avatars", player.avatars, kJson);
    visit("inbox", player.inbox, kJson);
    visit("collector_stored", player.collector.stored, kCount);
    visit("collector_since", player.collector.since, kMoment);
    visit("iron_mill_stored", player.ironMill.stored, kCount);
    visit("iron_mill_since", player.ironMill.since, kMoment);
    visit("producing", player.producing, kFlag);
    visit("production_boost_end", player.productionBoostEnd, kMoment);
    visit("battle_boost_end", player.battleBoostEnd, kMoment);
    visit("metal_reward_day", player.metalRewardDay, kCount);
    visit("metal_rewards", player.metalRewards, kCount);
    visit("follow_gift_taken", player.followGiftTaken, kFlag);
}

// A list is kept as a JSON array in one column: nothing ever searches inside it.

Json ItemJson(int avatar) {
    return avatar;
}

// The id goes inside the object, since the array has no keys of its own. AddItem for the same type
// reads these names back, so the two must change together.
Json ItemJson(const std::pair<const int, OwnedAmmo>& owned) {
    return {{"id", owned.first}, {"level", owned.second.level}, {"cards", owned.second.cards}};
}

Json ItemJson(const std::pair<const int, OwnedTank>& owned) {
    const auto& [id, tank] = owned;
    return {{"id", id},          {"level", tank.level}, {"cards", tank.cards},
            {"deck", tank.deck}, {"skins", tank.skins}, {"skin", tank.selectedSkin}};
}

// The kind is stored as its number, so the order of InboxEntry::Kind is part of the stored form: a
// new kind belongs at the end. The date is a bare count of ticks, which only means the same moment
// while the unit of Time stays the same.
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
    // If an id occurs twice in the array, the later item replaces the earlier one.
    ammo[json["id"].Int()] = {StoredNumber(json, "level", 1), StoredNumber(json, "cards")};
}

void AddItem(std::map<int, OwnedTank>& tanks, const Json& json) {
    // The values fill OwnedTank by position. Swapping two members of the same type there, such as
    // level and cards, would still compile and mix up the stored numbers.
    tanks[json["id"].Int()] = {StoredNumber(json, "level", 1), StoredNumber(json, "cards"), json["deck"].Ints(),
                               json["skins"].Map([](const Json& skin) { return StoredText(skin, kText.most); }),
                               StoredText(json["skin"], kText.most)};
}

void AddItem(std::vector<InboxEntry>& inbox, const Json& json) {
    // Appending keeps the stored order, and with it the rule that the inbox runs from oldest to
    // newest. Here too the values go by position.
    inbox.push_back({static_cast<InboxEntry::Kind>(json["kind"].Int()), json["number"].Int(),
                     StoredText(json["text"], kBroadcastLength), StoredText(json["senderId"], kText.most),
                     StoredText(json["senderName"], kPlayerNameLength), Time{Duration{json["date"].Int64()}}});
}

template <typename T>
SqlValue ColumnValue(const T& field) {
    // Numbers, flags, texts and moments go to the database as they are. Everything else is taken
    // for a list, and needs an ItemJson and an AddItem for its items.
    if constexpr (std::convertible_to<T, SqlValue>) {
        return field;
    } else {
        return Json::Array(field, [](const auto& item) { return ItemJson(item); }).Dump();
    }
}

// Every column is written with every account, so an empty one is damage, as is a value of the wrong kind.
template <typename T>
void ReadColumn(const Row& row, const char* column, T& field) {
    if (row.IsNull(column)) throw StoredFault(column, WhatItHolds(row.Value(column)));
    // Takes in flags as well as numbers, since bool is an integral type.
    if constexpr (std::integral<T>) {
        field = static_cast<T>(row.Int(column));
    } else if constexpr (std::same_as<T, Time>) {
        field = row.When(column);
    } else if constexpr (std::same_as<T, std::string>) {
        field = row.Text(column);
    } else {
        row.Parsed(column, [&](const Json& items) {
            // Items are added to what the field already holds, so it has to be empty at the start,
            // as it is in a fresh Player.
            for (const Json& item : items.Items()) AddItem(field, item);
        });
    }
}

Player ReadPlayer(const Row& row) {
    Player player;
    ForEachColumn(player, [&](const char* column, auto& field, ColumnRule) { ReadColumn(row, column, field); });
    return player;
}

// What the check of a stored file reads of each player: the lists. A value of any other column that keeps to its
// column's rule, as the check has found, is always read.
void ReadLists(const Row& row) {
    // The player is thrown away. All that counts is whether reading a list into it fails.
    Player player;
    ForEachColumn(player, [&](const char* column, auto& field, ColumnRule rule) {
        if (rule.kind == ColumnRule::Kind::Json) ReadColumn(row, column, field);
    });
}

std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    // Visited for its column names alone; its values are never looked at.
    const Player any;
    ForEachColumn(any, [&](const char* column, const auto&, ColumnRule) { names.emplace_back(column); });
    return names;
}

std::string InsertStatement() {
    const std::vector<std::string> names = ColumnNames();
    // One place for each column. ColumnValues walks the same list, so the values fall into the
    // order of the names.
    const std::vector<std::string> places(names.size(), "?");
    return fmt::format("INSERT INTO players ({}) VALUES ({})", fmt::join(names, ", "), fmt::join(places, ", "));
}

std::string UpdateStatement() {
    // The separator carries the "= ?" of every column but the last. For the columns id and name
    // this gives "SET id = ?, name = ? WHERE id = ?", so the id is needed once more at the end of
    // the values.
    return fmt::format("UPDATE players SET {} = ? WHERE id = ?", fmt::join(ColumnNames(), " = ?, "));
}

Database::Values ColumnValues(const Player& player) {
    Database::Values values;
    ForEachColumn(player, [&](const char*, const auto& field, ColumnRule) { values.push_back(ColumnValue(field)); });
    return values;
}

}  // namespace

StoredTable Players::Table() {
    StoredTable table{.name = "players", .readRow = ReadLists};
    const Player any;
    ForEachColumn(any, [&](const char* column, const auto&, ColumnRule rule) {
        // The list of columns is empty only at the first visit, so just that column gets the key.
        table.columns.push_back({column, rule, table.columns.empty() ? "PRIMARY KEY" : ""});
    });
    return table;
}

void Players::AddTable(Family& family) {
    family.Table(Table());
    family.Schema(R"(
        CREATE UNIQUE INDEX IF NOT EXISTS players_by_display_id ON players (display_id);
        CREATE INDEX IF NOT EXISTS players_by_email ON players (email);
        CREATE INDEX IF NOT EXISTS players_by_trophies ON players (trophies))");
}

Players::Players(Database& db) : db_(db) {}

Player* Players::Find(const std::string& id) {
    // An account in use must not be read again: the row lacks changes not yet stored, and all
    // callers have to share one object. Loading others leaves the pointer valid, because a
    // std::map does not move its entries.
    if (const auto known = inUse_.find(id); known != inUse_.end()) return &known->second.current;
    const auto row = db_.One("SELECT * FROM players WHERE id = ?", {id});
    if (!row) return nullptr;
    const Player player = ReadPlayer(*row);
    return &(inUse_[id] = {player, player}).current;
}

Player* Players::FindByDisplayId(const std::string& displayId) {
    // The query yields only the id and Find does the rest, so an account already in use comes back
    // with its unsaved changes. The search itself sees stored values: a display id changed in
    // memory is not found until StoreChanged has run.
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
    static const std::string kInsert = InsertStatement();
    // Written at once instead of by StoreChanged, so that Get can read the row back and SQL
    // elsewhere sees it. A display id already taken fails here on the unique index. Later changes
    // belong on the returned reference, not on the argument.
    db_.Run(kInsert, ColumnValues(player));
    return Get(player.id);
}

void Players::StoreChanged() {
    for (auto& [id, entry] : inUse_) {
        // Compares every field of Player, so an account that was only read costs no write.
        if (entry.current == entry.stored) continue;
        Store(entry.current);
        // Keeps the copy equal to the row. Without this, gems that went from 5 to 7, were stored
        // and then went back to 5 would look unchanged, and the row would stay at 7.
        entry.stored = entry.current;
    }
}

void Players::Release() {
    // Writes nothing: a change not yet stored is lost, and every Player& and Player* handed out
    // before is dead.
    inUse_.clear();
}

void Players::Store(const Player& player) {
    static const std::string kUpdate = UpdateStatement();
    Database::Values values = ColumnValues(player);
    // Fills the last place of the statement, the one in its WHERE.
    values.emplace_back(player.id);
    db_.Run(kUpdate, values);
}

}  // namespace server
