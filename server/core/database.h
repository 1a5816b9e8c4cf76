#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "server/core/time.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// A value bound to a "?" of a statement, or read from a column. Flags, enumerations and times are kept as integers.
struct SqlValue {
    std::variant<std::monostate, std::int64_t, std::string> value;

    SqlValue() = default;  // NULL
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(Time time) : value(time.time_since_epoch().count()) {}

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}
};

// One row of a result, read by column name. NULL reads as 0 or "".
class Row {
public:
    int Int(std::string_view column) const;
    std::int64_t Int64(std::string_view column) const;
    bool Bool(std::string_view column) const;
    std::string Text(std::string_view column) const;
    Time When(std::string_view column) const;
    bool IsNull(std::string_view column) const;

private:
    friend class Database;

    const SqlValue& At(std::string_view column) const;

    std::map<std::string, SqlValue, std::less<>> columns_;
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

    explicit Database(const std::filesystem::path& file);  // an empty path keeps it in memory

    // Returns how many rows were inserted, changed or deleted.
    int Run(std::string_view sql, const Values& values = {});
    std::vector<Row> Rows(std::string_view sql, const Values& values = {});
    std::optional<Row> One(std::string_view sql, const Values& values = {});
    std::int64_t LastInsertedId() const;

    // Several statements without parameters, such as a schema.
    void RunScript(const std::string& sql);
    // Undoes the open transaction, if a failure has not done so already.
    void RollBack();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    void Bind(sqlite3_stmt* statement, const Values& values);
    static Row ReadRow(sqlite3_stmt* statement);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Closer> handle_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

}  // namespace server
