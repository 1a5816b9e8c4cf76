/*
 * Answers the requests about a player's tanks and ammo. The handlers check what the client names
 * against what the player owns, change the player in place, and reply with values read after the
 * change, so that the client can correct its own picture. Some requests for things not owned throw
 * a Refusal, which ends the handler before any reply; others are answered with the unchanged
 * state.
 */
#include "server/garage/garage.h"

#include <algorithm>

#include "server/core/family.h"
#include "server/core/text.h"
#include "server/players/collection.h"
#include "server/players/economy.h"

namespace server {
namespace {

// The values are fixed because they go to the client, as Status for a tank and State for ammo.
enum class UpgradeStatus { Done = 0, Refused = 1 };

// Throws before the caller has changed anything, so the callers may use tanks.at(id) without
// another check.
int OwnedTankId(const Request& request, std::string_view key) {
    const int id = request.payload[key].Int();
    if (!request.player.tanks.contains(id)) throw Refusal("the tank is not owned");
    return id;
}

void ListTanks(const Request& request) {
    const Player& player = request.player;
    const Json tanks = Json::Array(player.tanks, [&](const auto& tank) { return OwnedTankJson(player, tank.first); });
    request.Reply("requestPlayerTankComplete", {{"PlayerTank", tanks}});
}

// A tank that is not owned is answered with the one that stays selected.
void SelectTank(const Request& request) {
    Player& player = request.player;
    const int id = request.payload["TankId"].Int();
    if (player.tanks.contains(id)) player.selectedTank = id;
    request.Reply("changePlayerTankComplete", {{"PlayerTank", OwnedTankJson(player, player.selectedTank)}});
}

void SelectSkin(const Request& request) {
    const int id = OwnedTankId(request, "TankId");
    const std::string skin = StringOf(request.payload["skinName"]);
    OwnedTank& tank = request.player.tanks.at(id);
    // An empty name needs no ownership and leaves the tank with no skin selected. A name that the
    // tank does not have changes nothing, and the reply then carries the skin that stays. Either
    // way the tank becomes the selected one.
    if (skin.empty() || std::ranges::count(tank.skins, skin) > 0) tank.selectedSkin = skin;
    request.player.selectedTank = id;
    request.Reply("changeTankSkinComplete",
                  {{"PlayerTank", OwnedTankJson(request.player, id)}, {"skinName", tank.selectedSkin}});
}

// Both upgrades name a level, so a repeat finds it passed and buys nothing.
void RaiseTank(const Request& request) {
    Player& player = request.player;
    const int id = OwnedTankId(request, "Id");
    // A reference, so the reply below shows the level and cards as UpgradeTank left them.
    const OwnedTank& tank = player.tanks.at(id);
    // The level is compared first, so a stale request never reaches UpgradeTank. With the tank at
    // level 4, UpLevel 5 goes through; the same message again finds level 5, where only 6 would
    // do, and is refused.
    const bool done = request.payload["UpLevel"].Int() == tank.level + 1 && UpgradeTank(request.world, player, id);
    request.Reply("UpdateTankComplete", {{"Status", done ? UpgradeStatus::Done : UpgradeStatus::Refused},
                                         {"TankId", id},
                                         {"TankLevel", tank.level},
                                         {"UpdateResource", tank.cards},
                                         {"Gem", player.gems},
                                         {"Metal", player.metal}});
}

void RaiseAmmo(const Request& request) {
    Player& player = request.player;
    const int id = request.payload["AmmoId"].Int();
    const int level = request.payload["Level"].Int();
    const bool owned = player.ammo.contains(id);
    // Here the client names the present level, not the next: at level 4 it sends 4, and a repeat
    // finds 5. The test for ownership has to stay in front, since at() throws for a missing id.
    const bool done = owned && level == player.ammo.at(id).level && UpgradeAmmo(request.world, player, id);
    // Copied after the upgrade, so it holds the new level. Ammo that is not owned is reported as
    // level 0.
    const OwnedAmmo ammo = owned ? player.ammo.at(id) : OwnedAmmo{.level = 0};
    request.Reply("updateAmmoComplete", {{"State", done ? UpgradeStatus::Done : UpgradeStatus::Refused},
                                         {"AmmoId", id},
                                         {"Level", ammo.level},
                                         {"CardCount", ammo.cards},
                                         {"Exp", player.xp},
                                         {"Gem", player.gems},
                                         {"Metal", player.metal}});
}

void ListAmmo(const Request& request) {
    // Read once, so that both uses below agree even when midnight passes in between.
    const Time now = request.world.Now();
    request.Reply("requestPlayerAmmoComplete",
                  {{"Ammo", OwnedAmmoJson(request.player)},
                   {"MetalRewardCount", BattleMetalRewardsToday(request.world, request.player)},
                   {"MetalRewardRemainingTime", (NextMidnight(now) - now).count()}});
}

}  // namespace

void AddGarage(Family& family) {
    family.On("RequestPlayerTank", ListTanks);
    family.On("ChangePlayerTank", SelectTank);
    family.On("ChangeTankSkin", SelectSkin);
    family.On("RequestUpdateTank", RaiseTank);
    family.On("RequestPlayerAmmo", ListAmmo);
    family.On("UpdateAmmo", RaiseAmmo);
}

}  // namespace server
