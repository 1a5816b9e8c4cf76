#pragma once

#include <optional>
#include <string>

#include "core/protocol/message_family.h"

struct BoonResult;
struct C_ChestDetail;
struct C_DailyGift;
struct ShopOfferResult;
struct VideoPackResult;

// Spending metal and gems in the shop, and claiming gifts. The server settles each order and answers with the
// wallet's new totals.
class OrderMessages : public virtual MessageFamily {
public:
    bool OrderStuff(std::string_view StuffId, int OrderId);  // never answered
    bool OrderShopOffer(std::string_view packageType, std::string_view packageName);
    bool SkipShopOffer(std::string_view packageType, std::string_view packageName);
    bool OrderBoon(std::string_view boonId);  // a gift code
    bool OrderVideoPack(int packId);
    bool OrderSkinOffer(int tankId, std::string_view skinId);
    bool OrderNewSkinOffer(int tankId, std::string_view skinId);
    bool OpenCoinsChest();
    bool OpenDailyGift();
    bool OpenGift(int index);  // of the inbox; never answered
    bool GetInstagramGift();

    using SkinOrderCallback =
        Callback<const std::string& /*status*/, int /*tankId*/, const std::string& /*skinId*/, int /*gems*/>;

    Callback<const ShopOfferResult&> orderShopOfferComplete;
    Callback<> skipShopOfferComplete;
    Callback<const BoonResult&> orderBoonComplete;
    Callback<const VideoPackResult&> orderVideoPackComplete;
    SkinOrderCallback orderSkinOfferComplete;
    SkinOrderCallback orderNewSkinOfferComplete;
    Callback<bool /*opened*/, const std::optional<C_ChestDetail>&> openCoinsChestComplete;
    Callback<const C_DailyGift&> openDailyGiftComplete;  // only an ammo gift has its value and ammo filled
    Callback<const std::string& /*status*/, int /*gem*/> getInstagramGiftComplete;

protected:
    void RegisterOrderEvents();
};
