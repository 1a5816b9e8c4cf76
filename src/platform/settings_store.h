#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

// The device's key-value store: the player id, the switches and the cached tables. Only its owner can read the file,
// and a value is in it by the time its setter returns, so a kill at any moment loses nothing. A write that fails
// throws std::runtime_error.
class SettingsStore {
public:
    // A damaged file is set aside as "<file>.damaged", and the store starts with what could be read of it.
    explicit SettingsStore(const std::filesystem::path& file);

    bool HasKey(std::string_view key) const;
    // A key that is missing, or holds the other kind of value, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Pushes what is stored through to the disk itself, against a power cut.
    void Save();

private:
    using Value = std::variant<int, std::string>;
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };

    int Load(const std::filesystem::path& file);
    void Store(std::string_view key, Value value);
    void Change(const char* sql, const std::string_view* key = nullptr, const Value* value = nullptr);

    std::unique_ptr<sqlite3, CloseDatabase> database_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
