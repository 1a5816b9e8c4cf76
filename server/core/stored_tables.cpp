#include "server/core/stored_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace server {
namespace {

using Kind = ColumnRule::Kind;

std::string TypeName(const ColumnRule& rule) {
    return rule.kind == Kind::Whole ? "INTEGER" : "TEXT";
}

// Whether a value of the column keeps to its rule, in SQL.
std::string Sound(const std::string& column, const ColumnRule& rule) {
    std::string sound;
    switch (rule.kind) {
        case Kind::Whole:
            sound = fmt::format("typeof({0}) = 'integer' AND {0} BETWEEN {1} AND {2}", column, rule.least, rule.most);
            break;
        case Kind::Text: sound = fmt::format("typeof({0}) = 'text' AND length({0}) <= {1}", column, rule.most); break;
        case Kind::Json:
            sound = fmt::format("typeof({0}) = 'text' AND length({0}) <= {1} AND json_valid({0})", column, rule.most);
            break;
    }
    return rule.mayBeEmpty ? fmt::format("{} IS NULL OR ({})", column, sound) : sound;
}

std::string Expected(const ColumnRule& rule) {
    std::string expected;
    switch (rule.kind) {
        case Kind::Whole: expected = fmt::format("a whole number from {} to {}", rule.least, rule.most); break;
        case Kind::Text: expected = "a text"; break;
        case Kind::Json: expected = "a JSON text"; break;
    }
    return rule.mayBeEmpty ? expected + " or nothing" : expected;
}

std::string Definition(const Column& column) {
    const auto& [name, rule, key] = column;
    std::string definition = name + ' ' + TypeName(rule);
    if (!key.empty()) definition += ' ' + key;
    if (!rule.mayBeEmpty) definition += " NOT NULL";
    if (rule.kind == Kind::Whole)
        definition += fmt::format(" CHECK ({} BETWEEN {} AND {})", name, rule.least, rule.most);
    if (rule.kind == Kind::Text) definition += fmt::format(" CHECK (length({}) <= {})", name, rule.most);
    if (rule.kind == Kind::Json)
        definition += fmt::format(" CHECK (length({0}) <= {1} AND json_valid({0}))", name, rule.most);
    return definition;
}

DamagedFile Damaged(const Database& db, const std::string& fault) {
    return DamagedFile(fmt::format("{} is damaged: {}", db.File(), fault));
}

// Characters as SQLite's length() counts them: up to the first NUL, a byte from 0xC0 up with the continuation bytes
// after it as one, and any other byte as one.
std::int64_t SqlLength(std::string_view text) {
    std::int64_t characters = 0;
    for (std::size_t at = 0; at < text.size() && text[at] != '\0'; ++characters) {
        if (static_cast<unsigned char>(text[at++]) < 0xC0) continue;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return characters;
}

// Whether a value keeps to its column's rule as `Sound` says it, all but a JSON text being valid, which is SQLite's
// to say.
bool KeepsRule(const SqlValue& value, const ColumnRule& rule) {
    if (std::holds_alternative<std::monostate>(value.value)) return rule.mayBeEmpty;
    if (rule.kind == Kind::Whole) {
        const auto* number = std::get_if<std::int64_t>(&value.value);
        return number && *number >= rule.least && *number <= rule.most;
    }
    const auto* text = std::get_if<std::string>(&value.value);
    return text && SqlLength(*text) <= rule.most;
}

// Throws at the first column, in their order, that holds a value against its rule, naming the first such row.
void NameBroken(Database& db, const StoredTable& table) {
    for (const auto& [name, rule, key] : table.columns) {
        // Of a text, only its length is read: it may be far too long to hold.
        const auto row = db.One(
            fmt::format("SELECT rowid AS damaged_row, CASE WHEN typeof({0}) IN ('text', 'blob') THEN substr({0}, 1, 0) "
                        "ELSE {0} END AS damaged_value, length({0}) AS damaged_length FROM {1} WHERE NOT ({2}) "
                        "ORDER BY rowid LIMIT 1",
                        name, table.name, Sound(name, rule)));
        if (!row) continue;
        const auto where = fmt::format(", row {}, column {} ", row->Int64("damaged_row"), name);
        if (rule.kind != Kind::Whole && std::holds_alternative<std::string>(row->Value("damaged_value").value) &&
            row->Int64("damaged_length") > rule.most) {
            throw Damaged(db, fmt::format("table {}{}holds a text of {} characters where one of at most {} belongs",
                                          table.name, where, row->Int64("damaged_length"), rule.most));
        }
        throw Damaged(db, fmt::format("table {}{}{} where {} belongs", table.name, where,
                                      WhatItHolds(row->Value("damaged_value")), Expected(rule)));
    }
}

void CheckTable(Database& db, const StoredTable& table) {
    for (const auto& [name, rule, key] : table.columns) {
        if (!db.One("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table.name, name})) {
            throw Damaged(db, "table " + table.name + " has no column " + name);
        }
    }
    // Whether a JSON text is valid is asked of SQLite, in one pass over the JSON columns. The other rules are checked
    // on the pass that reads each row, which costs far less than asking SQL about every value.
    std::vector<std::string> json;
    for (const auto& [name, rule, key] : table.columns) {
        if (rule.kind == Kind::Json) json.push_back(fmt::format("({})", Sound(name, rule)));
    }
    bool broken = !json.empty() &&
                  db.One(fmt::format("SELECT 1 FROM {} WHERE NOT ({}) LIMIT 1", table.name, fmt::join(json, " AND ")));
    // Row by row: a file of many accounts is read through, not held. A row is read as the server would read it only
    // when its values keep to their rules, and what that reading cannot take counts only when no value breaks its
    // rule, since a broken value is named first.
    std::optional<DamagedFile> unread;
    const auto check = [&](const Row& row) {
        const bool keeps = std::ranges::all_of(
            table.columns, [&](const Column& column) { return KeepsRule(row.Value(column.name), column.rule); });
        broken = broken || !keeps;
        if (!keeps || !table.readRow || unread) return true;
        try {
            table.readRow(row);
        } catch (const StoredFault& fault) {
            unread =
                Damaged(db, fmt::format("table {}, row {}, {}", table.name, row.Int64("damaged_row"), fault.what()));
        }
        return true;
    };
    if (!broken)
        db.Each(fmt::format("SELECT {} FROM {}", table.readRow ? "rowid AS damaged_row, *" : "*", table.name), {},
                check);
    if (broken) NameBroken(db, table);
    if (unread) throw *unread;
}

// STRICT, and with each column's rule as a constraint, so that a value outside it is refused when it is written.
void CreateTable(Database& db, const StoredTable& table) {
    std::vector<std::string> parts;
    for (const Column& column : table.columns) parts.push_back(Definition(column));
    if (!table.keys.empty()) parts.push_back(table.keys);
    db.RunScript(fmt::format("CREATE TABLE IF NOT EXISTS {} ({}) STRICT", table.name, fmt::join(parts, ", ")));
}

// Every table of the layout is there, unless none is.
void CheckTablesThere(Database& db, std::span<const StoredTable> tables) {
    std::vector<std::string> missing;
    for (const StoredTable& table : tables) {
        if (!db.One("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", {table.name}))
            missing.push_back(table.name);
    }
    if (missing.empty()) return;
    if (missing.size() == tables.size()) throw Damaged(db, "it holds none of the server's tables");
    throw Damaged(db, fmt::format("table {} is gone", missing.front()));
}

// A trigger can turn a write into nothing, and the server makes none.
void CheckNothingAdded(Database& db) {
    const auto added =
        db.One("SELECT type, name FROM sqlite_schema WHERE type IN ('trigger', 'view') ORDER BY rowid LIMIT 1");
    if (added) {
        throw Damaged(db, fmt::format("it holds the {} {}, which the server never makes", added->Text("type"),
                                      added->Text("name")));
    }
}

// SQLite numbers a new row one past the counter it keeps for the table, whatever rows are left, so the counter must
// leave room for one more id.
void CheckCounters(Database& db, std::span<const StoredTable> tables) {
    if (!db.One("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'")) return;
    for (const StoredTable& table : tables) {
        for (const auto& [name, rule, key] : table.columns) {
            if (key.find("AUTOINCREMENT") == std::string::npos) continue;
            const auto counter = db.One(
                "SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE AND NOT "
                "(typeof(seq) = 'integer' AND seq >= 0 AND seq < ?)",
                {table.name, rule.most});
            if (!counter) continue;
            throw Damaged(db, fmt::format("table sqlite_sequence, the counter of {}, {} where a whole number from 0 "
                                          "to {} belongs, one below the most that column {} holds",
                                          table.name, WhatItHolds(counter->Value("seq")), rule.most - 1, name));
        }
    }
}

// The integrity check reads every page, and finds an index that no longer agrees with its table. A value that breaks
// its column's rule is left to the check of the values, which names the row and the column.
void CheckFound(Database& db, const Layout& layout) {
    db.RunScript("PRAGMA ignore_check_constraints = ON");
    const std::string verdict = db.One("PRAGMA integrity_check(1)")->Text("integrity_check");
    db.RunScript("PRAGMA ignore_check_constraints = OFF");
    if (verdict != "ok") throw Damaged(db, "the integrity check finds " + verdict);
    CheckTablesThere(db, layout.tables);
    CheckNothingAdded(db);
    CheckCounters(db, layout.tables);
    CheckTables(db, layout.tables);
}

// The checks read every page, and the integrity check looks each row up in every index of its table. With room for
// the indexes of 30,000 players, which take under 4 MB, a page is fetched from the disk about once for each pass
// instead of again and again: half the reads of SQLite's own 2 MB. More room saves few reads and holds more memory
// after the start, so the checks take 4 MB, and the server its own room afterwards, empty.
void CheckFoundWithRoom(Database& db, const Layout& layout) {
    constexpr int kCheckCacheKiB = 4 * 1024;
    const std::int64_t usual = db.One("PRAGMA cache_size")->Int64("cache_size");
    db.RunScript(fmt::format("PRAGMA cache_size = {}", -kCheckCacheKiB));
    CheckFound(db, layout);
    db.RunScript(fmt::format("PRAGMA cache_size = {}; PRAGMA shrink_memory", usual));
}

}  // namespace

void TakeFile(Database& db, const Layout& layout) {
    db.HoldAsFound(true);
    if (!db.IsNew()) CheckFoundWithRoom(db, layout);
    db.HoldAsFound(false);
    db.KeepLog();
    db.Run("BEGIN");
    for (const StoredTable& table : layout.tables) CreateTable(db, table);
    for (const std::string& sql : layout.schema) db.RunScript(sql);
    db.Run("COMMIT");
}

int StoredNumber(const Json& json, std::string_view key, int least) {
    const int number = json[key].Int();
    if (number < least) throw JsonError(fmt::format("{} below {}", key, least));
    return number;
}

std::string StoredText(const Json& value, std::int64_t longest) {
    std::string text = value.Text();
    // Characters of a text in a JSON column, whose UTF-8 the reader has found whole: every byte that does not
    // continue one.
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (characters > longest) throw JsonError(fmt::format("a text longer than {} characters", longest));
    return text;
}

void CheckTables(Database& db, std::span<const StoredTable> tables) {
    for (const StoredTable& table : tables) CheckTable(db, table);
}

}  // namespace server
