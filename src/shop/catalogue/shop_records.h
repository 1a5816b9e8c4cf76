#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "shop/chests/chest_records.h"

// One of the shop's daily offers.
struct ShopStuffItem {
    std::string serverPackGroupName;  // an order names the offer by these two
    std::string serverPackName;
    ShopStuffType type = ShopStuffType::Metal;
    int value = 0;  // metal, gems or cards
    std::string resourceId;
    int price = 0;
    ResourceType priceUnit = ResourceType::Metal;
    bool used = false;
    int ammoId = 0;
    int chestId = 0;   // a ChestType number
    int discount = 0;  // percent
    int avatarId = 0;
    int boostTime = 0;  // hours

    // The offer's signature. The shop stores it on the device to notice a new day's offers.
    std::string ToString() const;
};

// A pack of gems or metal.
struct C_ShopPack {
    int Id = 0;
    int Count = 0;
    int Price = 0;
    int OriginalPrice = 0;  // 0 when not discounted
};

// An offer of ammo cards at a fixed price.
struct C_ShopAmmo {
    int Id = 0;
    int Count = 0;
    int PowerType = 0;
    int Price = 0;
};

// A skin on sale for gems.
struct C_ShopSkin {
    int tankId = 0;
    std::string skinId;
    int price = 0;
    bool claimed = false;
    int off = 0;  // percent; above 0 for the week's discounted skin
};

// A pack that is earned by watching a video.
struct ShopVideoPack {
    int id = 0;
    bool used = false;
};

// The whole shop page. It is cached, and edited in place after each order, until `ExpireTime`.
struct C_ShopDetail {
    std::optional<C_ChestPreview> chest1, chest2, chest3;
    DateTime ExpireTime;
    std::optional<C_ShopPack> gemPack1, gemPack2, gemPack3, gemPack4, gemPack5, gemPack6;
    std::optional<C_ShopPack> metalPack1, metalPack2, metalPack3;
    std::optional<ShopStuffItem> FreeOffer;
    std::optional<ShopStuffItem> ChancePack;
    std::vector<ShopStuffItem> VideoResource;
    std::vector<ShopStuffItem> GemResource;
    std::vector<ShopStuffItem> MetalResource;
    std::optional<ShopStuffItem> BoostPack;
    std::vector<ShopVideoPack> VideoPack;  // those still to be claimed
    DateTime newVideoAvailableTime;
    std::optional<std::vector<C_ShopSkin>> newSkinList;
    DateTime newSkinAvailableTime;
    std::vector<C_ShopSkin> skinList;
    DateTime skinsAvailableTime;
};

// A bundle of metal, gems and a chest, on offer for a limited time.
struct C_ArenaBundle {
    std::string Id;  // an arena bundle's is its arena number
    std::string Title;
    std::string Type;  // "Arena" for an arena bundle
    int Price = 0;
    DateTime RemainingTime;  // when the offer ends
    int ChestId = 0;
    int Metal = 0;
    int Gem = 0;
    float ValueRate = 0;
};

// A pack for a festival or another occasion, with a picture of its own.
struct C_OccasionPack {
    int Id = 0;
    std::string NameFA;
    std::string NameEN;
    std::string ImageUrlFA;
    std::string ImageUrlEN;
    std::string StoreName;
    std::string StorePackId;
    DateTime StartDate;
    DateTime EndDate;
    int Price = 0;     // 0 for a free pack
    int Template = 0;  // the tile layout
    int Gift_Gem = 0;
    int Gift_Metal = 0;
    ChestType Gift_ChestId = ChestType::NONE;
    bool Used = false;
};

// The server's answer to an occasion pack's order. A total that it left out stays as it is.
struct OccasionPackResult {
    int packId = 0;
    int status = 0;
    std::optional<C_ChestDetail> chestDetail;
    int gift_Gem = 0;
    int gift_Metal = 0;
    std::string purchase_token;
    std::optional<int> gem;
    std::optional<int> metal;
};
