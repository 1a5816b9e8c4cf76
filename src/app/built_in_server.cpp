/*
 * Guards the player's id around the start of the built-in server. Old settings are placed first,
 * then the database is checked, since the first may move an id into the share that the second
 * looks in. LogServerLine serves afterwards, as the sink for the server's journal.
 */
#include "app/built_in_server.h"

#include "core/state/player_pref_keys.h"
#include "core/state/server_share.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/services.h"
#include "server/host.h"

void PlaceOldSettings(const std::filesystem::path& serverFolder) {
    // The callback answers for one id at a time. An empty id counts as unknown without asking the
    // server's data, but the lost flag and the address are filled in all the same.
    MoveOldSettings([&](const std::string& id) {
        return BuiltInServerRecord{.knowsId = !id.empty() && server::GameServerKnows(serverFolder, id),
                                   .lost = server::GameDatabaseLost(serverFolder),
                                   .address = server::LastGameServerAddress(serverFolder)};
    });
}

LostDatabase::LostDatabase(const std::filesystem::path& database, const std::filesystem::path& keptIn)
    : std::runtime_error(database.string() + " is empty or gone, and the player that it made is kept in " +
                         keptIn.string()) {}

// A lost database alone is no error: when neither store holds an id, this returns and the server
// may start afresh.
void CheckGameDatabase(const std::filesystem::path& serverFolder) {
    if (!server::GameDatabaseLost(serverFolder)) return;
    auto& settings = platform::Device().settings;
    const auto holdsAnId = [](const platform::SettingsStore& store) {
        // An id of nothing but blanks counts as none.
        return !Trim(store.GetString(PlayerPrefKeys::PlayerId)).empty();
    };
    const std::filesystem::path share = settings.FolderOf(platform::Settings::kBuiltIn);
    if (holdsAnId(settings.OfServer(platform::Settings::kBuiltIn))) {
        throw LostDatabase(server::GameDatabase(serverFolder), share);
    }
    // An id kept the old way that no server could surely be told for stays in the device's file; it may be this
    // server's, so a new player is not made over it either.
    if (holdsAnId(settings.OfDevice())) {
        // The device's file lies two levels above the share: a share at data/a/b gives
        // data/settings.db.
        throw LostDatabase(server::GameDatabase(serverFolder), share.parent_path().parent_path() / "settings.db");
    }
}

void LogServerLine(net::Severity severity, const std::string& line) {
    // Any severity other than Error and Warning is logged as Info.
    const auto level = severity == net::Severity::Error     ? Log::Level::Error
                       : severity == net::Severity::Warning ? Log::Level::Warning
                                                            : Log::Level::Info;
    Log::Write(level, "server: " + line);
}
