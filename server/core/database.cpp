#include "server/core/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "server/core/checkpoints.h"
#include "server/core/files.h"

namespace server {
namespace {

// Room for the pages that the server reads again and again between requests, such as the leaders' rows and the
// indexes of the boards' order. In SQLite's own 2 MB, with 30,000 players stored, a board's hundred rows have mostly
// left by the time it is read again, and reading it took three times as long.
constexpr int kCacheKiB = 8 * 1024;

template <class... Kinds>
struct Overloaded : Kinds... {
    using Kinds::operator()...;
};

}  // namespace

StoredFault::StoredFault(std::string_view column, std::string_view problem)
    : std::runtime_error(fmt::format("column {} {}", column, problem)), column(column) {}

std::string WhatItHolds(const SqlValue& value) {
    return std::visit(Overloaded{[](std::monostate) -> std::string { return "is empty (NULL)"; },
                                 [](std::int64_t number) { return fmt::format("holds {}", number); },
                                 [](double number) { return fmt::format("holds {}", number); },
                                 // Not quoted: the text may be a player's.
                                 [](const std::string&) -> std::string { return "holds a text"; },
                                 [](const SqlBytes&) -> std::string { return "holds bytes"; }},
                      value.value);
}

const SqlValue& Row::Value(std::string_view column) const {
    const auto& [names, shadowed] = *columns_;
    for (const std::size_t near : {lastRead_, lastRead_ + 1}) {
        if (near < names.size() && !shadowed[near] && names[near] == column) return values_[lastRead_ = near];
    }
    const auto found = std::ranges::find(names.rbegin(), names.rend(), column);
    if (found == names.rend()) throw std::runtime_error(fmt::format("database: no column \"{}\"", column));
    lastRead_ = static_cast<std::size_t>(names.rend() - found) - 1;
    return values_[lastRead_];
}

bool Row::IsNull(std::string_view column) const {
    return std::holds_alternative<std::monostate>(Value(column).value);
}

std::int64_t Row::Int64(std::string_view column) const {
    const SqlValue& value = Value(column);
    if (const auto* number = std::get_if<std::int64_t>(&value.value)) return *number;
    if (IsNull(column)) return 0;
    throw StoredFault(column, WhatItHolds(value) + " where a whole number belongs");
}

int Row::Int(std::string_view column) const {
    const std::int64_t number = Int64(column);
    if (!std::in_range<int>(number)) {
        throw StoredFault(column, fmt::format("holds {}, too large a number for what reads it", number));
    }
    return static_cast<int>(number);
}

bool Row::Bool(std::string_view column) const {
    return Int64(column) != 0;
}

std::string Row::Text(std::string_view column) const {
    const SqlValue& value = Value(column);
    if (const auto* text = std::get_if<std::string>(&value.value)) return *text;
    if (IsNull(column)) return "";
    throw StoredFault(column, WhatItHolds(value) + " where a text belongs");
}

Json Row::Parsed(std::string_view column) const {
    const auto* text = std::get_if<std::string>(&Value(column).value);
    try {
        return Json::Parse(text ? *text : Text(column));
    } catch (const JsonError&) {
        throw StoredFault(column, "holds a text that is not JSON");
    }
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

Database::Database(const std::filesystem::path& file) : file_(file.empty() ? ":memory:" : file.string()) {
    if (!file.empty()) {
        isNew_ = HoldsNothing(file);
        // A database that has not been folded into its file yet lives in the log alone, and SQLite drops a log that
        // stands beside an empty file.
        if (const auto log = file_ + "-wal"; isNew_ && !HoldsNothing(log)) {
            throw DamagedFile(fmt::format("{} is lost: the file is {}, but its log {} holds {} bytes written to it",
                                          file_, std::filesystem::exists(file) ? "empty" : "gone", log,
                                          std::filesystem::file_size(log)));
        }
    }
    for (const char* beside : {"-wal", "-shm"}) {
        if (!file.empty() && !std::filesystem::exists(file_ + beside)) madeBeside_.push_back(file_ + beside);
    }
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file_.c_str(), &handle);
    handle_.reset(handle);
    Check(status);
    RunScript(
        fmt::format("PRAGMA busy_timeout = 2000; PRAGMA synchronous = NORMAL; PRAGMA cache_size = {};", -kCacheKiB));
    if (isNew_) KeepLog();
}

// A held file was only read: the empty log and its index that reading made go with it.
Database::~Database() {
    if (checkpoints_) sqlite3_wal_hook(handle_.get(), nullptr, nullptr);
    checkpoints_.reset();
    statements_.clear();
    handle_.reset();
    if (!held_) return;
    std::error_code error;
    for (const std::string& made : madeBeside_) {
        if (!made.ends_with("-wal") || HoldsNothing(made)) std::filesystem::remove(made, error);
    }
}

void Database::HoldAsFound(bool held) {
    Check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, held ? 1 : 0, nullptr));
    held_ = held;
}

// With a write-ahead log a commit survives the process being killed, without waiting for the disk. Turning it on
// writes to a file that had none, so a file is first found sound.
void Database::KeepLog() {
    RunScript("PRAGMA journal_mode = WAL");
}

void Database::CheckpointApart() {
    if (file_ == ":memory:" || checkpoints_) return;
    checkpoints_ = std::make_unique<Checkpoints>(file_);
    // In place of SQLite's own hook, which folds the log inside the commit that fills it. A loop that keeps its core
    // busy leaves the thread hardly a turn, so a log that has grown far past the mark is folded here after all.
    sqlite3_wal_hook(
        handle_.get(),
        [](void* checkpoints, sqlite3* handle, const char* name, int pages) {
            if (pages >= Checkpoints::kMostLogPages) {
                sqlite3_wal_checkpoint_v2(handle, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            } else {
                static_cast<Checkpoints*>(checkpoints)->Grown(pages);
            }
            return SQLITE_OK;
        },
        checkpoints_.get());
}

int Database::Run(std::string_view sql, const Values& values) {
    Rows(sql, values);
    return sqlite3_changes(handle_.get());
}

std::vector<Row> Database::Rows(std::string_view sql, const Values& values) {
    std::vector<Row> rows;
    Each(sql, values, [&](Row& row) {
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

void Database::Each(std::string_view sql, const Values& values, const std::function<bool(Row&)>& take) {
    // Reset on every way out: a statement left half-way would hold its locks.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement{Prepared(sql), &sqlite3_reset};
    Bind(statement.get(), values);
    int status = SQLITE_OK;
    std::shared_ptr<const Row::Columns> columns;
    // One row for all: its texts keep their room from one row to the next.
    Row row;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
        // Read at the first row: a statement prepared again after a change of the tables may name other columns.
        if (!columns) columns = ReadColumns(statement.get());
        ReadRow(statement.get(), columns, row);
        if (!take(row)) return;
    }
    if (status != SQLITE_DONE) Check(status);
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
        Check(std::visit(Overloaded{[&](std::monostate) { return sqlite3_bind_null(statement, place); },
                                    [&](std::int64_t number) { return sqlite3_bind_int64(statement, place, number); },
                                    [&](double number) { return sqlite3_bind_double(statement, place, number); },
                                    [&](const std::string& text) {
                                        return sqlite3_bind_text(statement, place, text.data(),
                                                                 static_cast<int>(text.size()), SQLITE_TRANSIENT);
                                    },
                                    [&](const SqlBytes& bytes) {
                                        return sqlite3_bind_blob(statement, place, bytes.bytes.data(),
                                                                 static_cast<int>(bytes.bytes.size()),
                                                                 SQLITE_TRANSIENT);
                                    }},
                         value));
    }
}

std::shared_ptr<const Row::Columns> Database::ReadColumns(sqlite3_stmt* statement) {
    auto columns = std::make_shared<Row::Columns>();
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        const std::string name = sqlite3_column_name(statement, i);
        for (std::size_t earlier = 0; earlier < columns->names.size(); ++earlier) {
            if (columns->names[earlier] == name) columns->shadowed[earlier] = true;
        }
        columns->names.push_back(name);
        columns->shadowed.push_back(false);
    }
    return columns;
}

void Database::ReadRow(sqlite3_stmt* statement, const std::shared_ptr<const Row::Columns>& columns, Row& row) {
    if (row.columns_ != columns) row.columns_ = columns;
    const int count = sqlite3_column_count(statement);
    row.values_.resize(count);
    for (int i = 0; i < count; ++i) {
        auto& value = row.values_[i].value;
        switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: value = static_cast<std::int64_t>(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: value = sqlite3_column_double(statement, i); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, i));
                if (auto* held = std::get_if<std::string>(&value)) {
                    held->assign(text, size);
                } else {
                    value.emplace<std::string>(text, size);
                }
                break;
            }
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
                value = SqlBytes{std::string(bytes, sqlite3_column_bytes(statement, i))};
                break;
            }
            default: value = std::monostate(); break;
        }
    }
}

// Named by its file, which the one who reads the line may have to mend.
void Database::Check(int status) const {
    if (status == SQLITE_OK) return;
    throw std::runtime_error(
        fmt::format("database {}: {}", file_, handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(status)));
}

}  // namespace server
