/*
 * Turns the server's description of the shop page into a C_ShopDetail. ConvertJsonToC_ShopDetail
 * drives the work: numbered packs go to fixed places by id, single offers and card groups become
 * ShopStuffItem records, and skins and video packs become lists. Timers are turned into moments on
 * the device's clock as they are read, so a page should be converted when it arrives. Sections
 * that may be missing are left empty, while a malformed one throws and gives no page at all.
 */
#include "shop/catalogue/shop_page_reader.h"

#include <array>

#include "core/protocol/wire.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "shop/catalogue/shop_records.h"
#include "shop/chests/chest_messages.h"

namespace {

// Puts each row in the place that its id names, counting from 1. Rows with another id are dropped.
template <class Row, class... Places>
void PlaceById(const std::vector<Row>& rows, Places&... places) {
    // The order of the arguments decides the ids: the first place takes id 1. All places must have
    // the same type to share the array.
    const std::array byId{&places...};
    for (const Row& row : rows) {
        // The range is tested before indexing; with three places, id 3 lands at index 2 and id 4
        // is dropped. If an id repeats, the later row wins.
        if (row.Id >= 1 && row.Id <= Count(byId)) *byId[row.Id - 1] = row;
    }
}

C_ShopPack ConvertJsonToC_ShopPack(const Json& json) {
    return {.Id = json["Id"].Int(),
            .Count = json["Count"].Int(),
            .Price = json["Price"].Int(),
            .OriginalPrice = json.IntOr("OriginalPrice", 0)};
}

ShopStuffItem ReadOffer(const char* group, const std::string& name, const Json& json) {
    return {.serverPackGroupName = group, .serverPackName = name, .used = json["Used"].Bool()};
}

ShopStuffItem ReadFreeOffer(const Json& json) {
    const std::string name = json["Name"].Text();
    ShopStuffItem offer = ReadOffer("FreeOffer", name, json);
    // Set before the name is examined, so an offer with an unfamiliar name is free too, with the
    // default type and a value of 0.
    offer.priceUnit = ResourceType::Free;
    if (name == "WarPack" || name == "AmmoPack") {
        offer.type = ShopStuffType::Chest;
        offer.chestId = static_cast<int>(name == "WarPack" ? ChestType::WarPack : ChestType::AmmoPack);
    } else if (name == "Gem" || name == "Metal") {
        offer.type = name == "Gem" ? ShopStuffType::Gem : ShopStuffType::Metal;
        offer.value = json["Count"].Int();
    } else if (name == "RareResource") {
        offer.type = ShopStuffType::Ammo;
        // This kind is one card, with no count read; Content says which ammo it is.
        offer.value = 1;
        offer.ammoId = json["Content"].Int();
    }
    return offer;
}

ChestType DiscountedChestNamed(std::string_view name) {
    if (name == "ManoeuvrePack") return ChestType::ManoeuvrePack;
    if (name == "LogisticsPack") return ChestType::LogisticsPack;
    if (name == "RoyalPack") return ChestType::RoyalPack;
    return ChestType::NONE;
}

// A discounted chest has no price of its own: that comes from the arena's chest table.
ShopStuffItem ReadChanceOffer(const Json& json) {
    const std::string name = json["Name"].Text();
    ShopStuffItem offer = ReadOffer("ChancePack", name, json);
    if (name == "CheapPack") {
        offer.type = ShopStuffType::Chest;
        offer.chestId = static_cast<int>(DiscountedChestNamed(json["Type"].Text()));
    } else if (name == "Metal") {
        // The type is not set here because a new ShopStuffItem already starts as Metal; changing
        // that default would change this offer.
        offer.value = json["Amount"].Int();
        offer.price = json["GemRequire"].Int();
    } else {
        // Any other name leaves before Discount is read, so such an offer need not carry one.
        return offer;
    }
    offer.discount = json["Discount"].Int();
    offer.priceUnit = ResourceType::Gem;
    return offer;
}

// The group's name serves twice: as the member to look up and as the group stored in each offer,
// which an order later sends back.
std::vector<ShopStuffItem> ReadCardOffers(const Json& shop, const char* group, ResourceType priceUnit) {
    return MapMembers(ObjectOrEmpty(shop, group), [&](const std::string& name, const Json& json) {
        ShopStuffItem offer = ReadOffer(group, name, json);
        offer.type = ShopStuffType::Ammo;
        offer.ammoId = json["Content"].Int();
        offer.value = json["Count"].Int();
        offer.priceUnit = priceUnit;
        // Video offers are paid for by watching, so no Price is expected of them and theirs stays
        // 0.
        if (priceUnit != ResourceType::Video) offer.price = json["Price"].Int();
        return offer;
    });
}

std::optional<ShopStuffItem> ReadBoost(const Json& boosts) {
    // This test has to come before front(), which needs at least one member. Only the first member
    // is considered, even if more are sent.
    if (boosts.Members().empty()) return std::nullopt;
    const auto& [name, json] = boosts.Members().front();
    if (name != "BoostDestroyGift" && name != "BoostMetalCollector") return std::nullopt;
    ShopStuffItem offer = ReadOffer("BoostPack", name, json);
    offer.type =
        name == "BoostDestroyGift" ? ShopStuffType::BoostBattleMetalReward : ShopStuffType::BoostMetalCollector;
    offer.boostTime = json["Time"].Int();
    offer.price = json["Price"].Int();
    offer.priceUnit = ResourceType::Gem;
    return offer;
}

// The offers share their object with the two members that say when they end.
std::vector<C_ShopSkin> ReadSkinOffers(const Json& offers, DateTime& endTime) {
    std::vector<C_ShopSkin> skins;
    // An empty object has no RemTime, so it must leave before the timer is read; endTime then
    // keeps the value it had.
    if (offers.Text() == "{}") return skins;
    endTime = ReadShopTimer(offers["RemTime"]);
    for (const auto& [key, json] : offers.Members()) {
        // The key is the skin's id. It is trimmed first, so the two timer members are recognised
        // even with spaces around them.
        const std::string skinId = Trim(key);
        if (skinId == "EndDate" || skinId == "RemTime") continue;
        skins.push_back({.tankId = json["TankId"].LooseInt(),
                         .skinId = skinId,
                         .price = json["Price"].Int(),
                         .claimed = json["Claimed"].Bool(),
                         .off = json["Off"].Int()});
    }
    return skins;
}

}  // namespace

C_ShopDetail ConvertJsonToC_ShopDetail(const Json& json) {
    C_ShopDetail shop;
    shop.ExpireTime = ReadShopTimer(json["RemainingTime_Shop"]);
    // The order of the places matters in these three calls, as it maps ids to members: chest1
    // takes id 1, chest2 id 2.
    PlaceById(json["ShopChest"].Map(ConvertJsonToC_ChestPreview), shop.chest1, shop.chest2, shop.chest3);
    PlaceById(json["Gem"].Map(ConvertJsonToC_ShopPack), shop.gemPack1, shop.gemPack2, shop.gemPack3, shop.gemPack4,
              shop.gemPack5, shop.gemPack6);
    PlaceById(json["Metal"].Map(ConvertJsonToC_ShopPack), shop.metalPack1, shop.metalPack2, shop.metalPack3);

    shop.FreeOffer = ReadOptional(json, "FreeOffer", ReadFreeOffer);
    shop.ChancePack = ReadOptional(json, "ChancePack", ReadChanceOffer);
    shop.VideoResource = ReadCardOffers(json, "VideoResource", ResourceType::Video);
    shop.GemResource = ReadCardOffers(json, "GemResource", ResourceType::Gem);
    shop.MetalResource = ReadCardOffers(json, "MetalResource", ResourceType::Metal);
    shop.BoostPack = ReadBoost(ObjectOrEmpty(json, "BoostPack"));

    shop.VideoPack = ReadUnusedVideoPacks(ObjectOrEmpty(json, "ShopVideoPacks"));
    shop.newVideoAvailableTime = ReadOptional(json, "NewVideoAvailableTime", ReadShopTimer).value_or(DateTime{});
    // A missing member leaves newSkinList unset, whereas an empty object sets it to an empty list;
    // the plain skin list below has no such distinction.
    if (json.Has("NewSkinOffers")) shop.newSkinList = ReadSkinOffers(json["NewSkinOffers"], shop.newSkinAvailableTime);
    shop.skinList = ReadSkinOffers(ObjectOrEmpty(json, "Skin"), shop.skinsAvailableTime);
    return shop;
}

std::vector<ShopVideoPack> ReadUnusedVideoPacks(const Json& json) {
    std::vector<ShopVideoPack> packs;
    for (const auto& [id, pack] : json.Members()) {
        // One bad pack rejects the whole list, and with it the page being read.
        if (!pack["Used"].IsBool()) throw JsonError("a video pack's \"Used\" is not a boolean");
        // The id comes from the member's key, not from the pack. The record's used flag is left at
        // false, which holds for every pack kept here.
        if (!pack["Used"].Bool()) packs.push_back({.id = NumberIn(id)});
    }
    return packs;
}

DateTime ReadShopTimer(const Json& json) {
    using namespace std::chrono;
    const std::vector<std::string> fields = Split(json.Text(), ':');
    if (fields.size() < 3) throw JsonError("a shop timer is not hours:minutes:seconds");
    // Read at 12:00:00, "01:30:00" gives 13:30:00 on the device's clock. Fields after the third
    // are ignored.
    return Time::Wall() + hours(NumberIn(fields[0])) + minutes(NumberIn(fields[1])) + seconds(NumberIn(fields[2]));
}

std::optional<C_ShopAmmo> ConvertJsonToC_ShopVideoAmmo(const Json& json) {
    if (json["Equipment"].Text() != "Ammo") return std::nullopt;
    return C_ShopAmmo{.Id = json["Id"].Int(), .Count = json["Count"].Int(), .PowerType = json["Type"].Int()};
}

std::optional<C_ShopAmmo> ConvertJsonToC_ShopAmmo(const Json& json) {
    // The shared reader settles whether this is ammo at all, so Price is demanded only of ammo
    // entries.
    std::optional<C_ShopAmmo> offer = ConvertJsonToC_ShopVideoAmmo(json);
    if (offer) offer->Price = json["Price"].Int();
    return offer;
}
