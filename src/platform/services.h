#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/desktop.h"
#include "platform/games_account.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "platform/timestamp.h"

namespace platform {

struct Options {
    std::filesystem::path dataFolder;
    TimeSource now = std::chrono::system_clock::now;
    std::string accountEmail = {};  // empty: signing in to the games account fails
    StorePages storePages = {};
    // The settings that are the device's whatever the server; all others belong to the server played on.
    std::vector<std::string> deviceKeys = {};
    // The settings that are also kept in files of their own, against damage to the store.
    std::vector<std::string> keptApart = {};
    // The server whose share of the settings is in use at first.
    std::string server = std::string(Settings::kBuiltIn);

    // Reads CRATERLINE_ACCOUNT_EMAIL, CRATERLINE_STORE_PAGE and CRATERLINE_REVIEW_PAGE.
    static Options FromEnvironment(std::filesystem::path dataFolder);
};

// Everything the game asks of the device, kept in one data folder. None of it contacts an outside service.
struct Services {
    // Creates the folder; throws std::runtime_error with a line fit for the player when it cannot be used.
    explicit Services(const Options& options);

    const std::filesystem::path dataFolder;
    const std::filesystem::path cacheFolder;  // for files that may be lost at any time
    Settings settings;
    Notifications notifications;
    Analytics analytics;
    Attribution attribution;
    GamesAccount account;
    RewardedVideo video;
    UnitAds unitAds;
    Links links;
    Share share;
    Motion motion;
};

// Makes a folder for what the game can fetch or make again, first removing a file that lies in its place.
std::error_code ClaimFolder(const std::filesystem::path& folder);

// Opens the process's services, in place of any that were open.
Services& Open(const Options& options);
void Close();
bool IsOpen();

// The open services: `platform::Device().settings.GetString("playerid")`. Throws when none are open.
Services& Device();

}  // namespace platform
