#include "core/state/server_share.h"

#include "core/state/game_config.h"
#include "core/state/player_pref_keys.h"
#include "core/state/shared_info.h"
#include "core/util/xml.h"
#include "engine/core/log.h"
#include "net/url.h"
#include "platform/services.h"

namespace {

// The configuration names the server's own address in its pictures' addresses.
std::string AddressOfStoredTables(const platform::SettingsStore& old) {
    try {
        const auto config = TovLibrary::Deserialize<GameConfig>(old.GetString(PlayerPrefKeys::CacheGameConfigs));
        const auto url = config ? net::Url::Parse(config->AllSkinImagesURL) : std::nullopt;
        return url ? url->host + ":" + url->port : "";
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

std::string ShareOf(const std::string& address) {
    return !SharedInfo::InsideIP.empty() && address == SharedInfo::InsideIP ? std::string(platform::Settings::kBuiltIn)
                                                                            : address;
}

void PlayOn(const std::string& address) {
    SharedInfo::IP = address;
    platform::Device().settings.UseServer(ShareOf(address));
}

std::optional<std::string> OwnerOfOldSettings(bool holdsId, const BuiltInServerRecord& builtIn,
                                              const std::string& tablesFrom) {
    const std::string builtInShare(platform::Settings::kBuiltIn);
    if (holdsId && builtIn.knowsId) return builtInShare;
    if (tablesFrom.empty()) return holdsId ? std::nullopt : std::optional(builtInShare);
    if (tablesFrom != builtIn.address) return tablesFrom;
    return !holdsId || builtIn.lost ? std::optional(builtInShare) : std::nullopt;
}

void MoveOldSettings(const std::function<BuiltInServerRecord(const std::string& id)>& ask) {
    platform::Settings& settings = platform::Device().settings;
    if (!settings.HoldsOldShare()) return;
    const platform::SettingsStore& old = settings.OfDevice();
    const std::string id = old.GetString(PlayerPrefKeys::PlayerId);
    const std::string tablesFrom = AddressOfStoredTables(old);
    const auto owner = OwnerOfOldSettings(!id.empty(), ask(id), tablesFrom);
    if (!owner || !settings.MoveOldShareTo(*owner)) {
        Log::Warning("The player id in {} is of a server that nothing names for sure, and stays there",
                     (platform::Device().dataFolder / "settings.db").string());
    }
}
