#include "server/core/stored_tables.h"

#include <fmt/format.h>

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
        case Kind::Text: sound = fmt::format("typeof({}) = 'text'", column); break;
        case Kind::Json: sound = fmt::format("typeof({0}) = 'text' AND json_valid({0})", column); break;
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
    if (rule.kind == Kind::Json) definition += fmt::format(" CHECK (json_valid({}))", name);
    return definition;
}

void CheckTable(Database& db, const StoredTable& table) {
    const auto damaged = [&](const std::string& where) {
        return DamagedFile(fmt::format("{} is damaged: table {}{}", db.File(), table.name, where));
    };
    for (const auto& [name, rule, key] : table.columns) {
        if (!db.One("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table.name, name})) {
            throw damaged(" has no column " + name);
        }
    }
    for (const auto& [name, rule, key] : table.columns) {
        const auto row =
            db.One(fmt::format("SELECT rowid AS damaged_row, {0} AS damaged_value FROM {1} WHERE NOT "
                               "({2}) ORDER BY rowid LIMIT 1",
                               name, table.name, Sound(name, rule)));
        if (!row) continue;
        throw damaged(fmt::format(", row {}, column {} {} where {} belongs", row->Int64("damaged_row"), name,
                                  WhatItHolds(row->Value("damaged_value")), Expected(rule)));
    }
    if (!table.readRow) return;
    for (const Row& row : db.Rows(fmt::format("SELECT rowid AS damaged_row, * FROM {}", table.name))) {
        try {
            table.readRow(row);
        } catch (const StoredFault& fault) {
            throw damaged(fmt::format(", row {}, {}", row.Int64("damaged_row"), fault.what()));
        }
    }
}

}  // namespace

void CreateTable(Database& db, const StoredTable& table) {
    std::vector<std::string> parts;
    for (const Column& column : table.columns) parts.push_back(Definition(column));
    if (!table.keys.empty()) parts.push_back(table.keys);
    db.RunScript(fmt::format("CREATE TABLE IF NOT EXISTS {} ({}) STRICT", table.name, fmt::join(parts, ", ")));
}

void CheckTables(Database& db, std::span<const StoredTable> tables) {
    for (const StoredTable& table : tables) CheckTable(db, table);
}

}  // namespace server
