/*
 * Decides which share of the stored settings goes with a server address, and switches the game to
 * it. Addresses are compared in the one form that AddressOfServer gives them; ShareOf then picks
 * the built-in share, the address itself or an older spelling that holds a player. MoveOldSettings
 * finds an owner for settings kept before there were shares. SharedInfo::InsideIP has to be set
 * before ShareOf or PlayOn can recognise the server inside the game.
 */
#include "core/state/server_share.h"

#include <array>
#include <filesystem>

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

constexpr const char* kLoopback = "127.0.0.1";

// Changes ASCII letters only, whatever the locale. IsLoopback compares exact spellings, so its
// callers lower the case first.
std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

// The ways of writing the address 127.0.0.1. Another address of the loopback network, 127.0.0.2 say, is another
// server, which may listen at the same port.
bool IsLoopback(const std::string& host) {
    return host == kLoopback || host == "localhost" || host == "localhost." || host == "::1" || host == "[::1]";
}

// The port of "HOST:PORT", and the host before it; "[::1]:3000" keeps its brackets.
std::pair<std::string, std::string> HostAndPort(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    // A lone colon starts a port; of several, the last one does so only after a closing bracket.
    // "::1" and "[::1]" therefore have no port, while "[::1]:3000" gives ":3000", with its colon,
    // so that host + port joins up again.
    const bool hasPort = colon != std::string::npos && (address.find(':') == colon || address.find(']') < colon);
    if (!hasPort) return {address, ""};
    return {address.substr(0, colon), address.substr(colon)};
}

bool HoldsAnId(platform::Settings& settings, const std::string& share) {
    // With an error code, a folder that cannot be looked up counts as absent instead of throwing.
    std::error_code error;
    return std::filesystem::exists(settings.FolderOf(share), error) &&
           settings.OfServer(share).HasKey(PlayerPrefKeys::PlayerId);
}

}  // namespace

std::string AddressOfServer(const std::string& address) {
    const auto [host, port] = HostAndPort(LowerCase(address));
    return (IsLoopback(host) ? kLoopback : host) + port;
}

std::string ShareOf(const std::string& address) {
    const std::string server = AddressOfServer(address);
    if (!SharedInfo::InsideIP.empty() && server == AddressOfServer(SharedInfo::InsideIP)) {
        return std::string(platform::Settings::kBuiltIn);
    }
    // A server at 127.0.0.1 once had a share for each way its address was written: the player of the one that holds
    // an id is the player, however the address is written now.
    const auto [host, port] = HostAndPort(server);
    if (host != kLoopback) return server;
    platform::Settings& settings = platform::Device().settings;
    if (HoldsAnId(settings, server)) return server;
    // The address as written goes first, as it may be a spelling the other two don't cover, such
    // as "localhost.:3000".
    const std::array spellings{LowerCase(address), "localhost" + port, "[::1]" + port};
    for (const std::string& spelling : spellings) {
        if (HoldsAnId(settings, spelling)) return spelling;
    }
    return server;
}

void PlayOn(const std::string& address) {
    SharedInfo::IP = address;
    platform::Device().settings.UseServer(ShareOf(address));
}

// An id found in the built-in database settles it, whatever the tables say. Otherwise tables from
// another address name the owner, with or without an id. Tables from the built-in server's own
// address give it the settings only if there is no id to contradict that, or if its database is
// lost.
std::optional<std::string> OwnerOfOldSettings(bool holdsId, const BuiltInServerRecord& builtIn,
                                              const std::string& tablesFrom) {
    const std::string builtInShare(platform::Settings::kBuiltIn);
    if (holdsId && builtIn.knowsId) return builtInShare;
    if (tablesFrom.empty()) return holdsId ? std::nullopt : std::optional(builtInShare);
    if (AddressOfServer(tablesFrom) != AddressOfServer(builtIn.address)) return AddressOfServer(tablesFrom);
    return !holdsId || builtIn.lost ? std::optional(builtInShare) : std::nullopt;
}

void MoveOldSettings(const std::function<BuiltInServerRecord(const std::string& id)>& ask) {
    platform::Settings& settings = platform::Device().settings;
    if (!settings.HoldsOldShare()) return;
    const platform::SettingsStore& old = settings.OfDevice();
    const std::string id = old.GetString(PlayerPrefKeys::PlayerId);
    const std::string tablesFrom = AddressOfStoredTables(old);
    const auto owner = OwnerOfOldSettings(!id.empty(), ask(id), tablesFrom);
    // A move that fails is reported like an unknown owner. The warning names the file and not the
    // id, because the id is the login credential.
    if (!owner || !settings.MoveOldShareTo(*owner)) {
        Log::Warning("The player id in {} is of a server that nothing names for sure, and stays there",
                     (platform::Device().dataFolder / "settings.db").string());
    }
}
