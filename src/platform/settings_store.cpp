#include "platform/settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// A deleted value is written over, so that a scan of a damaged file's pages finds only what is stored.
constexpr const char* kSchema =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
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

// A file that is replaced whole and on the disk itself by the time this returns, or not at all.
bool WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    const std::string draft = file.string() + ".part";
    const int handle = open(draft.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, kOwnerOnly);
    if (handle < 0) return false;
    const bool written =
        write(handle, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(handle) == 0;
    close(handle);
    if (!written || std::rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(stream), {}};
}

// What the pages of a damaged file still hold, read without SQLite, which gives up at the first bad page. Only the
// rows of the one table are looked for: a leaf page's cells, each a row id and a record of a text key and a value.
class Salvage {
public:
    using Row = std::pair<std::string, std::variant<int, std::string>>;

    explicit Salvage(std::string_view bytes) : bytes_(bytes) {}

    // Each key with the value of its newest row, as a replaced row gets a higher id.
    std::map<std::string, std::variant<int, std::string>, std::less<>> Rows() {
        const std::size_t pageSize = PageSize();
        const std::size_t usable = pageSize - (bytes_.size() > 20 ? static_cast<std::uint8_t>(bytes_[20]) : 0);
        std::map<std::string, std::pair<std::uint64_t, Row::second_type>, std::less<>> newest;
        for (std::size_t page = 0; (page + 1) * pageSize <= bytes_.size(); ++page) {
            const std::string_view bytes = bytes_.substr(page * pageSize, pageSize);
            for (auto& [id, row] : LeafRows(bytes, page == 0 ? kFileHeader : 0, usable)) {
                auto& kept = newest[row.first];
                if (id >= kept.first) kept = {id, std::move(row.second)};
            }
        }
        std::map<std::string, Row::second_type, std::less<>> rows;
        for (auto& [key, kept] : newest) rows.emplace(key, std::move(kept.second));
        return rows;
    }

private:
    static constexpr std::size_t kFileHeader = 100;
    static constexpr std::uint8_t kTableLeaf = 0x0D;
    static constexpr std::size_t kGuessedPageSize = 4096;

    static std::uint64_t BigEndian(std::string_view bytes) {
        std::uint64_t value = 0;
        for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    // From the file's header; the usual size when the header is gone.
    std::size_t PageSize() const {
        if (bytes_.size() < kFileHeader) return kGuessedPageSize;
        const std::uint64_t size = BigEndian(bytes_.substr(16, 2));
        if (size == 1) return 1 << 16;
        return size >= 512 && (size & (size - 1)) == 0 ? size : kGuessedPageSize;
    }

    static std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
        std::uint64_t value = 0;
        for (int i = 0; i < 9 && at < bytes.size(); ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes[at++]);
            if (i == 8) return value << 8 | byte;
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) return value;
        }
        return std::nullopt;
    }

    static std::vector<std::pair<std::uint64_t, Row>> LeafRows(std::string_view page, std::size_t header,
                                                               std::size_t usable) {
        std::vector<std::pair<std::uint64_t, Row>> rows;
        if (page.size() < header + 8 || static_cast<std::uint8_t>(page[header]) != kTableLeaf) return rows;
        const std::size_t cells = BigEndian(page.substr(header + 3, 2));
        for (std::size_t cell = 0; cell < cells && header + 8 + 2 * cell + 2 <= page.size(); ++cell) {
            std::size_t at = BigEndian(page.substr(header + 8 + 2 * cell, 2));
            const auto length = Varint(page, at);
            const auto id = Varint(page, at);
            // A longer record goes on in pages of its own, which may be the lost ones.
            if (!length || !id || *length > usable - 35 || at + *length > page.size()) continue;
            if (auto row = Record(page.substr(at, *length))) rows.emplace_back(*id, std::move(*row));
        }
        return rows;
    }

    static std::optional<Row> Record(std::string_view record) {
        std::size_t at = 0;
        const auto headerLength = Varint(record, at);
        const auto keyType = Varint(record, at);
        const auto valueType = Varint(record, at);
        if (!headerLength || !keyType || !valueType || at != *headerLength || *keyType < 13 || *keyType % 2 == 0)
            return {};
        const std::size_t keyLength = (*keyType - 13) / 2;
        if (at + keyLength > record.size()) return {};
        std::string key(record.substr(at, keyLength));
        const std::string_view value = record.substr(at + keyLength);
        if (*valueType >= 13 && *valueType % 2 == 1 && value.size() == (*valueType - 13) / 2)
            return Row{std::move(key), std::string(value)};
        if (*valueType == 8 || *valueType == 9) return Row{std::move(key), static_cast<int>(*valueType - 8)};
        constexpr std::size_t kWidths[] = {0, 1, 2, 3, 4, 6, 8};
        if (*valueType < 1 || *valueType > 6 || value.size() != kWidths[*valueType]) return {};
        // Two's complement of that width.
        const int unused = 64 - 8 * static_cast<int>(value.size());
        const auto number = static_cast<std::int64_t>(BigEndian(value) << unused) >> unused;
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return {};
        return Row{std::move(key), static_cast<int>(number)};
    }

    std::string_view bytes_;
};

}  // namespace

void SettingsStore::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsStore::SettingsStore(const std::filesystem::path& file, std::vector<std::string> keptApart, TimeSource now)
    : file_(file), keptApart_(std::move(keptApart)), now_(now ? std::move(now) : std::chrono::system_clock::now) {
    int result = Load(file);
    // SQLite opens a file that it may not write to for reading only, and would fail only at the first write.
    if (result == SQLITE_READONLY || (database_ && sqlite3_db_readonly(database_.get(), "main") == 1)) {
        throw std::runtime_error("cannot write to " + file.string());
    }
    decltype(values_) salvaged;
    if (MeansDamage(result)) {
        database_.reset();
        salvaged = Salvage(ReadWhole(file).value_or("")).Rows();
        // What SQLite read before it met the damage is surer than what a scan of the pages found.
        for (auto& [key, value] : values_) salvaged.insert_or_assign(key, std::move(value));
        values_.clear();
        SetAside(file);
        result = Load(file);
    }
    if (result != SQLITE_DONE) throw std::runtime_error("cannot open " + file.string() + ": " + sqlite3_errstr(result));

    // A copy is as new as the store was, and the pages that a scan finds may be old ones.
    for (const std::string& key : keptApart_) {
        if (values_.contains(key)) continue;
        if (auto copy = ReadWhole(CopyOf(key)); copy && !copy->empty())
            salvaged.insert_or_assign(key, std::move(*copy));
    }
    for (auto& [key, value] : salvaged) {
        values_.insert_or_assign(key, std::move(value));
        held_.insert(key);
    }
    // A copy that a kill left behind the store is mended now.
    for (const std::string& key : keptApart_) {
        if (ReadWhole(CopyOf(key)).value_or("") != GetString(key)) held_.insert(key);
    }
    if (Unsaved()) WriteHeld();
    if (!refusal_.empty()) throw std::runtime_error(refusal_);
    // The journal that a kill left is folded into the file at once, which needs room as a new journal would. Where
    // there is none, the store cannot be used from the start, and it says so rather than fail at its first write.
    if (const int folded =
            sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        folded != SQLITE_OK && folded != SQLITE_BUSY) {
        throw std::runtime_error("cannot write to " + file.string() + ": " + sqlite3_errstr(folded));
    }
}

SettingsStore::~SettingsStore() {
    Retry();
}

// The journal goes with the file: SQLite would otherwise lay its pages over the new one.
void SettingsStore::SetAside(const std::filesystem::path& file) {
    const std::string damaged = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, damaged);
    std::filesystem::rename(file.string() + "-wal", damaged + "-wal", ignored);
    std::filesystem::remove(file.string() + "-shm", ignored);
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

std::string SettingsStore::Peek(const std::filesystem::path& file, std::string_view key) {
    // In a folder that cannot be written to, SQLite can read the file only as one that never changes.
    std::string unchanging = "file:";
    for (const char letter : file.string()) {
        unchanging += letter == '%' ? "%25" : letter == '?' ? "%3f" : letter == '#' ? "%23" : std::string(1, letter);
    }
    for (const std::string& name : {file.string(), unchanging + "?immutable=1"}) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const std::unique_ptr<sqlite3, CloseDatabase> database(opened);
        const Statement row = Prepare(database.get(), "SELECT value FROM setting WHERE key = ?");
        if (result != SQLITE_OK || !row) continue;
        BindText(row, 1, key);
        if (const int step = sqlite3_step(row.get()); step == SQLITE_ROW || step == SQLITE_DONE)
            return step == SQLITE_ROW ? ColumnText(row, 0) : "";
    }
    return "";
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
    SetAsideKept(key);
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    Hold(key);
}

void SettingsStore::DeleteAll() {
    for (const std::string& key : keptApart_) SetAsideKept(key);
    values_.clear();
    held_ = {keptApart_.begin(), keptApart_.end()};
    clearHeld_ = true;
    WriteHeld();
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void SettingsStore::CopyTo(SettingsStore& other, std::string_view key) const {
    if (const auto found = values_.find(key); found != values_.end()) other.Store(key, found->second);
}

void SettingsStore::Save() {
    sqlite3_wal_checkpoint(database_.get(), nullptr);
}

void SettingsStore::Retry() {
    if (Unsaved()) WriteHeld();
}

void SettingsStore::Store(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    SetAsideKept(key);
    values_[std::string(key)] = std::move(value);
    Hold(key);
}

void SettingsStore::Hold(std::string_view key) {
    held_.emplace(key);
    WriteHeld();
}

// In the order that leaves nothing wrong after a kill. What is set aside goes first of all, before anything of it
// can go from the file or its copy. The copy of a deleted value goes next, as one left behind
// would bring the value back. The rows go together, all or none. The copies of new values go last: a kill before
// them leaves the store ahead, and the next start mends the copy. A deletion then goes through to the file itself at
// once, as until then the file's pages still hold the value, and a cut that lost the journal, or a scan of the pages
// of a damaged file, would bring it back.
void SettingsStore::WriteHeld() {
    const bool forgetsKeptApart = std::ranges::any_of(
        held_, [this](const std::string& key) { return IsKeptApart(key) && !values_.contains(key); });
    try {
        WriteSetAside();
        for (const std::string& key : held_) {
            if (!values_.contains(key)) ForgetCopies(key);
        }
        WriteHeldRows();
        for (const std::string& key : held_) KeepApart(key);
    } catch (const std::runtime_error& error) {
        refusal_ = error.what();
        return;
    }
    if (forgetsKeptApart) Save();
    held_.clear();
    clearHeld_ = false;
    refusal_.clear();
}

void SettingsStore::WriteHeldRows() {
    Change("BEGIN IMMEDIATE");
    try {
        if (clearHeld_) Change("DELETE FROM setting");
        for (const std::string& key : held_) {
            const std::string_view name = key;
            if (const auto found = values_.find(key); found != values_.end()) {
                Change("REPLACE INTO setting VALUES (?, ?)", &name, &found->second);
            } else {
                Change("DELETE FROM setting WHERE key = ?", &name);
            }
        }
        Change("COMMIT");
    } catch (const std::runtime_error&) {
        if (!sqlite3_get_autocommit(database_.get()))
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsStore::Change(const char* sql, const std::string_view* key, const Value* value) {
    const Statement statement = Prepare(database_.get(), sql);
    if (key) BindText(statement, 1, *key);
    if (const auto* number = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *number);
    if (const auto* text = std::get_if<std::string>(value)) BindText(statement, 2, *text);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) {
        throw std::runtime_error("Cannot store the settings in " + file_.string() + ": " +
                                 sqlite3_errmsg(database_.get()));
    }
}

bool SettingsStore::IsKeptApart(std::string_view key) const {
    return std::ranges::find(keptApart_, key) != keptApart_.end();
}

std::filesystem::path SettingsStore::CopyOf(std::string_view key) const {
    return file_.string() + "." + std::string(key);
}

void SettingsStore::KeepApart(std::string_view key) {
    if (!IsKeptApart(key)) return;
    const std::string text = GetString(key);
    if (text.empty()) return ForgetCopies(key);
    if (ReadWhole(CopyOf(key)) != text && !WriteDurably(CopyOf(key), text)) {
        throw std::runtime_error("cannot write " + CopyOf(key).string());
    }
}

void SettingsStore::SetAsideKept(std::string_view key) {
    if (!IsKeptApart(key)) return;
    if (const std::string text = GetString(key); !text.empty()) {
        setAside_ += Timestamp(now_()) + " " + std::string(key) + " " + text + "\n";
    }
}

void SettingsStore::WriteSetAside() {
    if (setAside_.empty()) return;
    const std::filesystem::path list = file_.string() + ".set-aside";
    if (!WriteDurably(list, ReadWhole(list).value_or("") + setAside_)) {
        throw std::runtime_error("cannot write " + list.string());
    }
    setAside_.clear();
}

// Of one key, or of all when none is named.
void SettingsStore::ForgetCopies(std::string_view key) {
    for (const std::string& kept : keptApart_) {
        std::error_code error;
        if ((key.empty() || key == kept) && !std::filesystem::remove(CopyOf(kept), error) && error) {
            throw std::runtime_error("cannot delete " + CopyOf(kept).string());
        }
    }
}

}  // namespace platform
