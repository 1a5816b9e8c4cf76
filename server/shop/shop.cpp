/*
 * Builds the shop page and sells metal packs and chests for gems, with prices and contents taken
 * from the shop tuning and the chest tables. The page is one Json object that the daily, video and
 * skin parts each add their own keys to before it is sent. Both kinds of order check for metal
 * room first and spend gems second, because spending is the step that changes the player.
 */
#include "server/shop/shop.h"

#include "server/chests/chests.h"
#include "server/players/economy.h"
#include "server/players/loot.h"
#include "server/shop/counter.h"

namespace server {
namespace {

// Too few gems, or too much metal for what the chest may bring: the shop gives the gems back either way.
constexpr int kRefused = 2;

// Shop chests are numbered from 1 in tuning order, so number 1 reads chests[0]. Numbers below 1 or
// past the end are refused before the array is read.
ChestType ShopChest(const World& world, int number) {
    const Json& chests = ShopTuning(world)["chests"];
    if (number < 1 || number > static_cast<int>(chests.Size())) throw Refusal("no such shop chest");
    return ChestTypeNamed(chests[number - 1].Text());
}

Json ChestsJson(const World& world, const Player& player) {
    Json chests = Json::Array();
    for (int number = 1; number <= static_cast<int>(ShopTuning(world)["chests"].Size()); ++number) {
        const ChestType type = ShopChest(world, number);
        // Odds depend on the player's arena, so the same chest can show other contents to another
        // player.
        const ChestOdds& odds = world.tables.chests.at(type).In(ArenaOf(world, player));
        chests.Push({{"Id", number}, {"Type", NameOf(type)}, {"Content", ChestOddsJson(odds)}});
    }
    return chests;
}

void GetShop(const Request& request) {
    World& world = request.world;
    Json shop{{"RemainingTime_Shop", ClockText(NextMidnight(world.Now()) - world.Now())},
              {"ShopChest", ChestsJson(world, request.player)},
              {"Gem", ShopTuning(world)["gemPacks"]},
              {"Metal", ShopTuning(world)["metalPacks"]}};
    WriteDailyOffers(world, request.player, shop);
    WriteVideoPacks(world, request.player, shop);
    WriteSkinOffers(world, request.player, shop);
    request.Reply("getShopComplete", {{"shop", shop}});
}

void OrderMetalPack(const Request& request) {
    if (request.payload["StuffId"].Text() != "Metal") throw Refusal("only metal packs can be ordered");
    for (const Json& pack : ShopTuning(request.world)["metalPacks"].Items()) {
        if (pack["Id"].Int() != request.payload["OrderId"].Int()) continue;
        const int metal = pack["Count"].Int();
        // The order of the two conditions matters: SpendGems is reached only when the metal fits,
        // so a full store costs no gems.
        if (HasRoomForMetal(request.player, metal) && SpendGems(request.player, pack["Price"].Int())) {
            GrantMetal(request.player, metal);
        }
    }
}

void OrderShopChest(World& world, const ShopChestOrdered& order) {
    const Request& request = order.request;
    const int number = request.payload["ChestId"].Int();
    const ChestType type = ShopChest(world, number);
    Player& player = request.player;
    // Room is checked against the most metal the chest may hold, since the real amount is not
    // known until it is opened. Only then are the gems of the player's arena price spent.
    if (!HasRoomForMetal(player, MostMetalIn(world, player, type)) ||
        !SpendGems(player, world.tables.chests.at(type).In(ArenaOf(world, player)).gems)) {
        return request.Reply("orderChestComplete", {{"status", kRefused}});
    }
    // ChestId here is the chest's number in the shop, the same one that the page lists as Id.
    request.Reply("orderChestComplete", {{"chestDetail", OpenChest(world, player, type).Set("ChestId", number)}});
}

}  // namespace

void AddShop(Family& family) {
    // One receipt per player and key, so each kind of receipt needs keys of its own, such as the
    // "code " and "occasion " prefixes of the gifts.
    family.Table(
        {"shop_receipts", {{"player", kText}, {"key", kText}, {"result", kJson}}, "PRIMARY KEY (player, key)"});
    family.On("GetShop", GetShop);
    family.On("OrderStuff", OrderMetalPack);
    family.When<ShopChestOrdered>(OrderShopChest);
    AddDailyOffers(family);
    AddVideoPacks(family);
    AddSkinOffers(family);
    AddGifts(family);
}

}  // namespace server
