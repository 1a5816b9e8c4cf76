#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "net/json.h"
#include "server/core/time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Checkpoints;

// A value stored in the file that its column may not hold. It is damage to the file, never a client's fault.
class StoredFault : public std::runtime_error {
public:
    StoredFault(std::string_view column, std::string_view problem);

    const std::string column;
};

// The file cannot be used as it stands. Nothing in it has been changed.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes that a column holds, never written by the server.
struct SqlBytes {
    std::string bytes;
};

// A value bound to a "?" of a statement, or read from a column. Flags, enumerations and times are kept as integers;
// the server writes no fractions and no bytes, but a damaged file may hold them.
struct SqlValue {
    std::variant<std::monostate, std::int64_t, double, std::string, SqlBytes> value;

    SqlValue() = default;  // NULL
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(Time time) : value(time.time_since_epoch().count()) {}

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}
};

// "holds 1.5", "holds a text", "is empty (NULL)": never the text itself, which may be a player's.
std::string WhatItHolds(const SqlValue& value);

// One row of a result, read by column name. NULL reads as 0 or "", as an aggregate of no rows gives it; any other
// value of the wrong kind, or a number too large for what reads it, throws StoredFault.
class Row {
public:
    int Int(std::string_view column) const;
    std::int64_t Int64(std::string_view column) const;
    bool Bool(std::string_view column) const;
    std::string Text(std::string_view column) const;
    Json Parsed(std::string_view column) const;  // a column of JSON text
    // The same, read by `shape`, which throws JsonError at what it cannot take.
    template <typename Shape>
    auto Parsed(std::string_view column, Shape shape) const {
        const Json json = Parsed(column);
        try {
            return shape(json);
        } catch (const JsonError& wrong) {
            throw StoredFault(column, std::string("holds JSON of the wrong shape (") + wrong.what() + ")");
        }
    }
    Time When(std::string_view column) const;
    bool IsNull(std::string_view column) const;
    const SqlValue& Value(std::string_view column) const;

private:
    friend class Database;

    // The names of a result's columns, in its order, shared by all its rows. A name that comes twice reads as its
    // last.
    struct Columns {
        std::vector<std::string> names;
        std::vector<bool> shadowed;  // by a later column of the same name
    };

    std::shared_ptr<const Columns> columns_;
    std::vector<SqlValue> values_;
    // Where the last column read was found: a row is mostly read column by column, so the next one is looked for
    // there and just after it before anywhere else.
    mutable std::size_t lastRead_ = 0;
};

// The server's SQLite file. Values only ever reach a statement as bound parameters:
//
//     db.Run("UPDATE chest_slots SET ready_at = ? WHERE player = ?", {now + 1h, player.id});
//     if (auto row = db.One("SELECT stars FROM passes WHERE player = ?", {player.id})) stars = row->Int("stars");
//
// Every failure throws std::runtime_error.
class Database {
public:
    using Values = std::vector<SqlValue>;

    // An empty path keeps it in memory. Throws DamagedFile when the file is gone or empty but its log holds what was
    // written to it: opening would start a new file, and the log would be thrown away.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    // Whether this opening made the file: there was none, or an empty one.
    bool IsNew() const { return isNew_; }
    // For messages: the path, or ":memory:".
    const std::string& File() const { return file_; }

    // Returns how many rows were inserted, changed or deleted.
    int Run(std::string_view sql, const Values& values = {});
    std::vector<Row> Rows(std::string_view sql, const Values& values = {});
    std::optional<Row> One(std::string_view sql, const Values& values = {});
    // Row by row, for a result too large to hold at once, for as long as `take` returns true. It may move from the
    // row.
    void Each(std::string_view sql, const Values& values, const std::function<bool(Row&)>& take);
    std::int64_t LastInsertedId() const;

    // Several statements without parameters, such as a schema.
    void RunScript(const std::string& sql);
    // Undoes the open transaction, if a failure has not done so already.
    void RollBack();

    // While held, closing leaves the file and its log as they were found; otherwise the log is folded into the file.
    void HoldAsFound(bool held);
    // From here on the file keeps a write-ahead log, which a file of the server's always has.
    void KeepLog();
    // From here on a commit leaves folding the log into the file to a thread of its own. Nothing for a file in memory.
    void CheckpointApart();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    void Bind(sqlite3_stmt* statement, const Values& values);
    static std::shared_ptr<const Row::Columns> ReadColumns(sqlite3_stmt* statement);
    static void ReadRow(sqlite3_stmt* statement, const std::shared_ptr<const Row::Columns>& columns, Row& row);
    void Check(int status) const;

    std::string file_;
    bool isNew_ = true;
    bool held_ = false;
    std::vector<std::string> madeBeside_;  // the log and its index, when this opening made them
    std::unique_ptr<sqlite3, Closer> handle_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
    std::unique_ptr<Checkpoints> checkpoints_;
};

}  // namespace server
