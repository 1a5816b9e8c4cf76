#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/timestamp.h"

struct sqlite3;

namespace platform {

// The device's key-value store: the player id, the switches and the cached tables. Only its owner can read the file,
// and a value is in it by the time its setter returns, so a kill at any moment loses nothing.
//
// A write that the device refuses, for want of room or otherwise, never stops the game: the store goes on with the
// values it holds, and writes them at the next change, at `Retry` or when it closes. Until then `Unsaved` says so.
//
// The journal keeps the file whole through a crash, but not through damage from outside it: a copy cut short, a bad
// sector. So the texts that cannot be had again, such as the player id, are kept apart as well, each in a file
// "<file>.<key>" of its own that is replaced whole, and a store that lacks one takes it from there.
//
// Nor is such a text ever lost to a deletion or to another value: before it goes, it is written on a line of
// "<file>.set-aside", "2026-03-21T09:30:00Z <key> <text>", which only grows. Nothing of the store deletes that file.
class SettingsStore {
public:
    // A damaged file is set aside as "<file>.damaged", and the store starts with what could be read of it, row by
    // row. Throws std::runtime_error when the file cannot be opened or written to. The time of a line set aside is
    // `now`'s, the system clock's when it is empty.
    explicit SettingsStore(const std::filesystem::path& file, std::vector<std::string> keptApart = {},
                           TimeSource now = {});
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore();

    // A text of the file, read without a change to it: "" when there is none that can be read. For when the store
    // itself cannot be opened.
    static std::string Peek(const std::filesystem::path& file, std::string_view key);

    bool HasKey(std::string_view key) const;
    // A key that is missing, or holds the other kind of value, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::vector<std::string> Keys() const;
    // Gives the other store this one's value of the key, of whichever kind it is.
    void CopyTo(SettingsStore& other, std::string_view key) const;

    // Pushes what is stored through to the disk itself, against a power cut.
    void Save();

    // Whether some values are held that the file lacks, and what the device said when it refused them.
    bool Unsaved() const { return !held_.empty() || clearHeld_; }
    const std::string& WhyUnsaved() const { return refusal_; }
    // Tries once more to write what is held.
    void Retry();

private:
    using Value = std::variant<int, std::string>;
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };

    int Load(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);
    void Store(std::string_view key, Value value);
    void Hold(std::string_view key);
    void WriteHeld();
    void WriteHeldRows();
    void Change(const char* sql, const std::string_view* key = nullptr, const Value* value = nullptr);
    bool IsKeptApart(std::string_view key) const;
    std::filesystem::path CopyOf(std::string_view key) const;
    void KeepApart(std::string_view key);
    void ForgetCopies(std::string_view key);
    void SetAsideKept(std::string_view key);
    void WriteSetAside();

    std::filesystem::path file_;
    std::vector<std::string> keptApart_;
    TimeSource now_;
    // Lines for "<file>.set-aside" that it does not have yet.
    std::string setAside_;
    std::unique_ptr<sqlite3, CloseDatabase> database_;
    std::map<std::string, Value, std::less<>> values_;
    // The keys whose value, or whose absence, the file may lack; and whether it may still hold rows that went.
    std::set<std::string, std::less<>> held_;
    bool clearHeld_ = false;
    std::string refusal_;
};

}  // namespace platform
