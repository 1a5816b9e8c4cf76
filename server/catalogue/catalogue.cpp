#include "server/catalogue/catalogue.h"

#include <map>
#include <string>

#include "server/catalogue/table_answers.h"
#include "server/core/family.h"
#include "server/core/files.h"

namespace server {
namespace {

struct TableRequest {
    const char* event;
    const char* answer;
    Json (*write)(const Tables&);
};

constexpr TableRequest kTableRequests[] = {
    {"RequestAvailableAmmoBuy", "requestAvailableAmmoBuyComplete", AmmoAnswer},
    {"RequestAvailableTankBuy", "requestAvailableTankBuyComplete", TanksAnswer},
    {"RequestAvailableAvatarBuy", "requestAvailableAvatarBuyComplete", AvatarsAnswer},
    {"RequestSkins", "requestSkinsComplete", SkinsAnswer},
    {"RequestReferralGifts", "requestreferralGiftsComplete", ReferralGiftsAnswer},
    {"GetEncLevels", "getEncLevelsComplete", LevelsAnswer},
};

// The checksum of each downloadable bundle, by its name. Worked out once: anybody may ask for the list.
struct Downloads {
    Json checksums = Json::Object();
};

void ReadDownloads(World& world) {
    for (const auto& path : FilesIn(world.options.assetsFolder / "served" / "bundles")) {
        world.Memory<Downloads>().checksums.Set(path.filename().string(), Crc32(ReadFile(path)));
    }
}

void ListDownloads(const GuestRequest& request) {
    const Json addresses{
        {request.world.options.publicAddress + "/bundles", request.world.Memory<Downloads>().checksums}};
    request.Reply("getDownloadableAssetsComplete", {{"data", addresses}});
}

void GetConfig(const Request& request) {
    request.Reply("getGameConfigComplete", ConfigAnswer(request.world.tables, request.world.options.publicAddress));
}

}  // namespace

// The tables stay as they were read for as long as the server runs, and so do their answers.
struct WrittenTables {
    std::map<std::string, Json, std::less<>> answers;
};

void AddCatalogue(Family& family) {
    for (const TableRequest& table : kTableRequests) {
        family.On(table.event, [table](const Request& request) {
            auto& answers = request.world.Memory<WrittenTables>().answers;
            auto written = answers.find(table.event);
            if (written == answers.end())
                written = answers.emplace(table.event, table.write(request.world.tables)).first;
            request.Reply(table.answer, written->second);
        });
    }
    family.On("GetGameConfig", GetConfig);
    family.OnGuest("GetDownloadableAssets", ListDownloads);
    family.AtStart(ReadDownloads);
}

}  // namespace server
