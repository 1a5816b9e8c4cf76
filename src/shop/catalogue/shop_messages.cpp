/*
 * Sends the shop's three requests and turns the replies into records. A request returns at once
 * with what EmitIfConnected reports, and its result arrives later through the callback that
 * RegisterShopEvents ties to the reply's event. The readers above the class's methods do the
 * conversion, and the shop page itself is left to the page reader.
 */
#include "shop/catalogue/shop_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "shop/catalogue/shop_page_reader.h"
#include "shop/catalogue/shop_records.h"
#include "shop/chests/chest_messages.h"
#include "shop/market.h"

namespace {

// A bundle that has just lapsed is shown as lapsed: refusing it would lose every other bundle, and sign-in with them.
std::vector<C_ArenaBundle> ConvertJsonToC_ArenaBundles(const Json& bundles) {
    return bundles.Map([](const Json& json) {
        return C_ArenaBundle{.Id = json["Id"].Text(),
                             .Title = json["Title"].Text(),
                             .Type = json["Type"].Text(),
                             .Price = json["Price"].Int(),
                             .RemainingTime = MomentIn(json["RemainingTime"]),
                             .ChestId = json["ChestId"].Int(),
                             .Metal = json["Metal"].Int(),
                             .Gem = json["Gem"].Int(),
                             .ValueRate = static_cast<float>(json.IntOr("OfferValue", 0))};
    });
}

// Here alone, a chest's name counts only in lower case.
ChestType GiftChestNamed(std::string_view word) {
    // Text that differs from its own lower case never reaches the lookup, so "Gold" gives NONE
    // whatever the lookup knows.
    return word == Lower(word) ? BattleChestNamed(word, ChestType::NONE) : ChestType::NONE;
}

// `deviceLead` is how far the device's clock runs ahead of the server's.
C_OccasionPack ConvertJsonToC_OccasionPack(const Json& json, Duration deviceLead) {
    // The record's StartDate therefore keeps its default value.
    WireTime(json["StartDate"]);  // not kept, but a pack without one is malformed
    return {.Id = json["Id"].LooseInt(),
            .NameFA = json["NameFA"].Text(),
            .NameEN = json["NameEN"].Text(),
            .ImageUrlFA = json["ImageUrlFA"].Text(),
            .ImageUrlEN = json["ImageUrlEN"].Text(),
            .StoreName = json["StoreName"].Text(),
            .StorePackId = json["StorePackId"].Text(),
            .EndDate = WireTime(json["EndDate"]) + deviceLead,
            .Price = json["Price"].Int(),
            .Template = json["Template"].Int(),
            .Gift_Gem = json["Gift_Gem"].Int(),
            .Gift_Metal = json["Gift_Metal"].Int(),
            .Gift_ChestId = GiftChestNamed(json.TextOr("Gift_ChestId")),
            .Used = json["used"].Bool()};
}

// The tuple's order is that of getBundlesComplete's parameters: arena bundles, special bundles,
// occasion packs.
auto ReadBundles(const Json& json) {
    const auto readPacks = [&](const Json& packs) {
        // The server's time stands beside the packs in the outer object, so it is taken from json
        // and not from packs. With the device at 12:05 and the server at 12:00 the lead is five
        // minutes, and a pack that ends at 13:00 by the server is stored as 13:05, ready to
        // compare with the device's clock.
        const Duration deviceLead = Time::Wall() - WireTime(json["serverTime"]);
        return packs.Map([&](const Json& pack) { return ConvertJsonToC_OccasionPack(pack, deviceLead); });
    };
    return std::tuple(ConvertJsonToC_ArenaBundles(json["arena"]), ConvertJsonToC_ArenaBundles(json["special"]),
                      ReadOptional(json, "occasionPack", readPacks));
}

// A missing gift amount reads as 0, while a missing total stays empty, which keeps "not sent"
// apart from a total of zero.
OccasionPackResult ReadOccasionPackOrder(const Json& json) {
    OccasionPackResult result{.packId = json.IntOr("occasionPackId", 0),
                              .status = json["status"].Int(),
                              .gift_Gem = json.IntOr("Gift_Gem", 0),
                              .gift_Metal = json.IntOr("Gift_Metal", 0),
                              .purchase_token = json["purchase_token"].Text(),
                              .gem = ReadOptional(json, "Gem", &Json::Int),
                              .metal = ReadOptional(json, "Metal", Truncated)};
    // The fallback word gives a missing ChestDetail and one that reads as "null" the same path,
    // and chestDetail stays empty.
    if (json.TextOr("ChestDetail", "null") != "null")
        result.chestDetail = ConvertJsonToC_ChestDetail(json["ChestDetail"]);
    return result;
}

}  // namespace

bool ShopMessages::GetShop() {
    return EmitIfConnected("GetShop");
}

bool ShopMessages::GetBundles() {
    return EmitIfConnected("GetBundles");
}

bool ShopMessages::OrderOccasionPack(int PackId, std::string_view purchase_token, std::string_view developerPayload,
                                     Market market) {
    // The market travels as its enum name, picked by position, so renaming an enumerator changes
    // what the server receives.
    return EmitIfConnected("OrderOccasionPack", {{"PackId", PackId},
                                                 {"purchase_token", purchase_token},
                                                 {"developerPayload", developerPayload},
                                                 {"market", EnumNames(market)[static_cast<std::size_t>(market)]}});
}

// Each reader's result has to fit the parameters of the callback beside it, so a change to one
// means a change to the other.
void ShopMessages::RegisterShopEvents() {
    On("getShopComplete", getShopComplete, [](const Json& json) { return ConvertJsonToC_ShopDetail(json["shop"]); });
    On("getBundlesComplete", getBundlesComplete, ReadBundles);
    On("orderOccasionPackComplete", orderOccasionPackComplete, ReadOccasionPackOrder);
}
