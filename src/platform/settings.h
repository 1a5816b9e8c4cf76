#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// The game's stored settings: the device's own, and apart from them a share for each server played on. A player id
// belongs to the server that made it, and so do the tables and notes kept of that account: each share lives in a
// folder of its own, so that a server that does not know its id clears only its own share.
//
// One share is in use at a time. The keys named as the device's are in the device's file, whatever the server; every
// other key is in the share in use.
class Settings {
public:
    // The share of the server inside the game. Any other server's share is named by its address, "HOST:PORT".
    static constexpr std::string_view kBuiltIn = "built-in";

    // The device's settings are "<folder>/settings.db"; a share's are "<folder>/accounts/<server>/settings.db", with
    // copies of the keys kept apart beside them, and the list of those that went (SettingsStore). Throws
    // std::runtime_error when a file cannot be opened or written.
    Settings(const std::filesystem::path& folder, std::vector<std::string> deviceKeys,
             std::vector<std::string> keptApart, std::string_view server = kBuiltIn, TimeSource now = {});

    // The folder of a server's share, safe whatever the server's name holds.
    std::filesystem::path FolderOf(std::string_view server) const;

    void UseServer(std::string_view server);
    const std::string& Server() const { return server_; }
    // A share, opened when first asked for.
    SettingsStore& OfServer(std::string_view server);
    SettingsStore& OfDevice() { return device_; }
    bool IsDevicesKey(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Whether the device's file holds keys of a share, as it did before each server had one.
    bool HoldsOldShare() const;
    // Moves them into that server's share, where the share has no value of its own. Nothing moves when the share holds
    // another value of a key kept apart: that would be another player. Returns whether they moved. The device's file
    // keeps them as well while the share's file lacks something it was given.
    bool MoveOldShareTo(std::string_view server);

    // Deletes everything the server in use owns: its player id, its tables, what the game noted of its account. The
    // device's settings stay, and so does the list of what was set aside, which now holds the id as well.
    void ClearServer();
    // Deletes everything: the device's settings and every server's share, but for the lists of what was set aside.
    void DeleteAll();
    void Save();

    // Whether a file lacks values that it was refused, the device's or a share's, and what the device said then.
    bool Unsaved() const;
    std::string WhyUnsaved() const;
    // Tries once more to write what each file was refused.
    void Retry();

private:
    const SettingsStore& StoreOf(std::string_view key) const;
    SettingsStore& StoreOf(std::string_view key);

    std::filesystem::path folder_;
    std::vector<std::string> deviceKeys_;
    std::vector<std::string> keptApart_;
    TimeSource now_;
    SettingsStore device_;
    std::map<std::string, std::unique_ptr<SettingsStore>, std::less<>> shares_;
    std::string server_;
    SettingsStore* share_ = nullptr;
};

}  // namespace platform
