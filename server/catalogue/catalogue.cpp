#include "server/catalogue/catalogue.h"

#include <map>
#include <memory>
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

// The tables stay as they were read for as long as the server runs, and so do their answers, written once at the
// start: the longest are tens of kilobytes, and every player asks for them at each start.
struct WrittenTables {
    std::map<std::string, std::shared_ptr<const net::WrittenEvent>, std::less<>> answers;
};

void WriteTables(World& world) {
    for (const TableRequest& table : kTableRequests) {
        world.Memory<WrittenTables>().answers[table.event] =
            std::make_shared<const net::WrittenEvent>(table.answer, table.write(world.tables));
    }
}

void AddCatalogue(Family& family) {
    for (const TableRequest& table : kTableRequests) {
        family.On(table.event, [table](const Request& request) {
            request.Reply(request.world.Memory<WrittenTables>().answers.at(table.event));
        });
    }
    family.On("GetGameConfig", GetConfig);
    family.OnGuest("GetDownloadableAssets", ListDownloads);
    family.AtStart(ReadDownloads);
    family.AtStart(WriteTables);
}

}  // namespace server
