#include "tools/load/families.h"

#include <fmt/core.h>

#include <time.h>
#include <algorithm>

#include "net/packet.h"
#include "server/game_server.h"

namespace load {
namespace {

// The thread's own processor time: other programs on the machine leave it as it is.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kRounds = 30;

// Encodes what it is sent, as a socket does on the server's thread, and keeps nothing.
class Listener final : public net::Connection {
public:
    void Emit(std::string_view name, const Json& payload) override {
        bytes += net::Packet{net::Packet::Type::Event, payload, std::string(name)}.Encode().size();
    }
    void Close() override {}

    std::size_t bytes = 0;
};

struct Asked {
    std::string event;
    Json payload;
};

std::vector<Asked> Requests(const std::string& playerId, const std::string& otherDisplayId) {
    std::vector<Asked> asked;
    for (const char* event : {"GetVersion",
                              "GetDownloadableAssets",
                              "RequestAvailableAmmoBuy",
                              "RequestAvailableTankBuy",
                              "GetBundles",
                              "GetEncLevels",
                              "GetTutorialSteps",
                              "GetGameConfig",
                              "RequestReferralGifts",
                              "RequestSkins",
                              "RequestAvailableAvatarBuy",
                              "GetPlayerDetails",
                              "GetPlayerPass",
                              "GetShop",
                              "RequestPlayerTank",
                              "GetReferralFriends",
                              "GetLeaderBoard",
                              "GetClanLeaderBoard",
                              "RequestProfile",
                              "RequestPlayerAmmo",
                              "RequestPlayerAvatar",
                              "GetQuests",
                              "GetPlayerQuest",
                              "GetClan"}) {
        asked.push_back({event, Json::Object()});
    }
    asked.push_back({"Login", {{"PlayerId", playerId}}});
    asked.push_back({"SendPing", {{"i", 0}}});
    asked.push_back({"ClanProfile", {{"DisplayId", otherDisplayId}}});
    asked.push_back({"GetClan", {{"ClanId", "2"}}});
    asked.push_back({"GetClanMembers", {{"Id", "2"}}});
    asked.push_back({"SearchClan", Json::Object()});
    asked.push_back({"SearchClan", {{"Name", "Clan 7"}}});
    asked.push_back({"CheckGmail", {{"GMail", "nobody@example.com"}}});
    return asked;
}

}  // namespace

void TimeFamilies(const std::filesystem::path& dataFolder, const std::filesystem::path& assets,
                  const std::vector<StoredPlayer>& players) {
    server::GameServer game({.dataFolder = dataFolder, .assetsFolder = assets, .log = [](auto, const auto&) {}});
    const StoredPlayer& player = players.at(players.size() / 2);
    const std::string other = game.PlayerState(players.front().id).displayId;
    Listener listener;
    game.Connected(listener, {{"PlayerId", player.id}});

    struct Timed {
        double median, most;
        std::string request;
        std::size_t bytes;
    };
    std::vector<Timed> timed;
    for (const auto& [event, payload] : Requests(player.id, other)) {
        std::vector<double> times;
        listener.bytes = 0;
        for (int round = 0; round < kRounds; ++round) {
            const double start = ThreadMilliseconds();
            game.Received(listener, event, payload);
            times.push_back(ThreadMilliseconds() - start);
        }
        std::ranges::sort(times);
        const std::string named = payload.Size() == 0 ? event : event + " " + payload.Dump();
        timed.push_back({times[times.size() / 2], times.back(), named, listener.bytes / kRounds});
    }
    game.Disconnected(listener);
    std::ranges::sort(timed, std::greater{}, &Timed::median);
    fmt::print("request families, {} rounds each (median and most of the processor's ms; bytes of the answers):\n",
               kRounds);
    for (const auto& [median, most, request, bytes] : timed) {
        fmt::print("  {:8.3f} {:8.3f} {:8} {}\n", median, most, bytes, request);
    }
}

}  // namespace load
