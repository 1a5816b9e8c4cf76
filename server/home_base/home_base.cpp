/*
 * Connects the metal production to the client: a request collects from one building, and whenever
 * a player's record is written, the metal waiting in both is added to it.
 */
#include "server/home_base/home_base.h"

#include "server/core/family.h"
#include "server/home_base/production.h"

namespace server {
namespace {

void Collect(const Request& request) {
    const auto building = static_cast<Building>(request.payload["CNumber"].Int());
    // The cast above accepts whatever number was sent, so this check has to come before the
    // building is used.
    if (building != Building::Collector && building != Building::IronMill) throw Refusal("no such building");
    const int amount = CollectMetal(request.world, request.player, building);
    request.Reply("requestMetalCollectComplete", {{"CNumber", building}, {"metal", request.player.metal}});
    // An empty building still gets its reply, but listeners hear only of metal that was really
    // moved.
    if (amount > 0) request.world.Announce(MetalCollected{request.player, amount});
}

void WriteWaitingMetal(World& world, const RecordWritten& event) {
    event.record.Set("CollectedMetal1", MetalWaiting(world, event.player, Building::Collector));
    event.record.Set("CollectedMetal2", MetalWaiting(world, event.player, Building::IronMill));
}

}  // namespace

void AddHomeBase(Family& family) {
    family.On("RequestMetalCollect", Collect);
    family.When<RecordWritten>(WriteWaitingMetal);
}

}  // namespace server
