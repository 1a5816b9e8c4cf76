#include "platform/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {
namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS setting (key TEXT PRIMARY KEY, value)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

void BindText(const Statement& statement, int place, std::string_view text) {
    sqlite3_bind_text64(statement.get(), place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

std::string ColumnText(const Statement& statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
}

// A plain error from statements that never change says that the table is not the one that was made.
bool MeansDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

// Damage to the index or to the free space would otherwise show only when a write fails, and then at every start.
bool IsSound(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    return sqlite3_step(check.get()) == SQLITE_ROW && ColumnText(check, 0) == "ok";
}

// SQLite gives its journal the permissions of the database file, so the file must be private from its first moment.
void CreatePrivately(const std::filesystem::path& file) {
    if (const int handle = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kOwnerOnly); handle >= 0)
        close(handle);
    chmod(file.c_str(), kOwnerOnly);
}

}  // namespace

void SettingsStore::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsStore::SettingsStore(const std::filesystem::path& file) {
    int result = Load(file);
    decltype(values_) salvaged;
    if (MeansDamage(result)) {
        database_.reset();
        salvaged.swap(values_);
        std::filesystem::rename(file, file.string() + ".damaged");
        result = Load(file);
    }
    if (result != SQLITE_DONE) throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(result));
    for (auto& [key, value] : salvaged) Store(key, std::move(value));
}

int SettingsStore::Load(const std::filesystem::path& file) {
    CreatePrivately(file);
    sqlite3* database = nullptr;
    int result = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    result = sqlite3_exec(database, kSchema, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;

    values_.clear();
    const Statement rows = Prepare(database, "SELECT key, value FROM setting");
    if (!rows) return sqlite3_errcode(database);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values_[ColumnText(rows, 0)] = isNumber ? Value(sqlite3_column_int(rows.get(), 1)) : Value(ColumnText(rows, 1));
    }
    return result == SQLITE_DONE && !IsSound(database) ? SQLITE_CORRUPT : result;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    const int* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    Change("DELETE FROM setting WHERE key = ?", &key);
    values_.erase(std::string(key));
}

void SettingsStore::DeleteAll() {
    Change("DELETE FROM setting");
    values_.clear();
}

void SettingsStore::Save() {
    sqlite3_wal_checkpoint(database_.get(), nullptr);
}

void SettingsStore::Store(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    Change("REPLACE INTO setting VALUES (?, ?)", &key, &value);
    values_[std::string(key)] = std::move(value);
}

void SettingsStore::Change(const char* sql, const std::string_view* key, const Value* value) {
    const Statement statement = Prepare(database_.get(), sql);
    if (key) BindText(statement, 1, *key);
    if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        throw std::runtime_error(std::string("Cannot store the settings: ") + sqlite3_errmsg(database_.get()));
    }
}

}  // namespace platform
