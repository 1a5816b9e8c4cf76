#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/core/date_time.h"
#include "shop/catalogue/shop_records.h"
#include "shop/chests/chest_records.h"

// The server's answers to the shop's orders. In each, metal and gems are the wallet's new totals.

// A daily offer was bought.
struct ShopOfferResult {
    std::string type;  // the offer's group and name, as they were sent
    std::string name;
    std::optional<C_ChestDetail> chestDetail;
    int metal = 0;
    int gem = 0;
};

// A gift code was tried.
struct BoonResult {
    int status = 0;  // 0 when granted
    ShopStuffType rewardType = ShopStuffType::Metal;
    int rewardValue = 0;
    std::optional<C_ChestDetail> chestDetail;
    int gem = 0;
    int metal = 0;
};

// A video pack was claimed.
struct VideoPackResult {
    int packId = 0;
    ShopStuffType type = ShopStuffType::Metal;
    int count = 0;
    int id = -1;  // the ammo or tank whose cards were granted
    int metal = 0;
    int gem = 0;
    std::vector<ShopVideoPack> videoPacks;  // those still to be claimed
    DateTime newVideoAvailableTime;
};
