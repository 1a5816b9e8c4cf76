#include "server/core/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {

const SqlValue& Row::At(std::string_view column) const {
    const auto found = columns_.find(column);
    if (found == columns_.end()) throw std::runtime_error(fmt::format("database: no column \"{}\"", column));
    return found->second;
}

bool Row::IsNull(std::string_view column) const {
    return std::holds_alternative<std::monostate>(At(column).value);
}

std::int64_t Row::Int64(std::string_view column) const {
    return IsNull(column) ? 0 : std::get<std::int64_t>(At(column).value);
}

int Row::Int(std::string_view column) const {
    return static_cast<int>(Int64(column));
}

bool Row::Bool(std::string_view column) const {
    return Int64(column) != 0;
}

std::string Row::Text(std::string_view column) const {
    return IsNull(column) ? "" : std::get<std::string>(At(column).value);
}

Time Row::When(std::string_view column) const {
    return Time{Duration{Int64(column)}};
}

void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &handle);
    handle_.reset(handle);
    Check(status);
    // With a write-ahead log a commit survives the process being killed, without waiting for the disk.
    RunScript("PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

int Database::Run(std::string_view sql, const Values& values) {
    Rows(sql, values);
    return sqlite3_changes(handle_.get());
}

std::vector<Row> Database::Rows(std::string_view sql, const Values& values) {
    // Reset on every way out: a statement left half-way would hold its locks.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement{Prepared(sql), &sqlite3_reset};
    Bind(statement.get(), values);
    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
    if (status != SQLITE_DONE) Check(status);
    return rows;
}

std::optional<Row> Database::One(std::string_view sql, const Values& values) {
    auto rows = Rows(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(handle_.get());
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::RollBack() {
    if (!sqlite3_get_autocommit(handle_.get())) Run("ROLLBACK");
}

sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::Bind(sqlite3_stmt* statement, const Values& values) {
    if (std::ssize(values) != sqlite3_bind_parameter_count(statement)) {
        throw std::runtime_error(fmt::format("database: {} values for {}", values.size(), sqlite3_sql(statement)));
    }
    int place = 0;
    for (const auto& [value] : values) {
        ++place;
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            Check(sqlite3_bind_int64(statement, place, *number));
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT));
        } else {
            Check(sqlite3_bind_null(statement, place));
        }
    }
}

Row Database::ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        SqlValue& value = row.columns_[sqlite3_column_name(statement, i)];
        const int type = sqlite3_column_type(statement, i);
        if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            value = std::string(text, sqlite3_column_bytes(statement, i));
        } else if (type != SQLITE_NULL) {
            value = sqlite3_column_int64(statement, i);
        }
    }
    return row;
}

// Named by its file, which the one who reads the line may have to mend.
void Database::Check(int status) const {
    if (status == SQLITE_OK) return;
    const char* file = handle_ ? sqlite3_db_filename(handle_.get(), "main") : nullptr;
    throw std::runtime_error(fmt::format("database {}: {}", file && *file ? file : "in memory",
                                         handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(status)));
}

}  // namespace server
