#include "app/built_in_server.h"

#include "core/state/player_pref_keys.h"
#include "core/state/server_share.h"
#include "engine/core/strings.h"
#include "platform/services.h"
#include "server/host.h"

void PlaceOldSettings(const std::filesystem::path& serverFolder) {
    MoveOldSettings([&](const std::string& id) {
        return BuiltInServerRecord{.knowsId = !id.empty() && server::GameServerKnows(serverFolder, id),
                                   .lost = server::GameDatabaseLost(serverFolder),
                                   .address = server::LastGameServerAddress(serverFolder)};
    });
}

LostDatabase::LostDatabase(const std::filesystem::path& database)
    : std::runtime_error(database.string() + " is empty or gone, and the player that it made is kept in " +
                         platform::Device().settings.FolderOf(platform::Settings::kBuiltIn).string()) {}

void CheckGameDatabase(const std::filesystem::path& serverFolder) {
    const auto& share = platform::Device().settings.OfServer(platform::Settings::kBuiltIn);
    if (!Trim(share.GetString(PlayerPrefKeys::PlayerId)).empty() && server::GameDatabaseLost(serverFolder)) {
        throw LostDatabase(server::GameDatabase(serverFolder));
    }
}
