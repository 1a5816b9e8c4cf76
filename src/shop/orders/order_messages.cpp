/*
 * Sends the shop's orders and gift requests, and turns the server's answers into typed records. A
 * request returns only what EmitIfConnected reports; answers arrive later as events, which
 * RegisterOrderEvents ties to the readers in the unnamed namespace. A caller that needs the answer
 * therefore binds the matching event as well as sending the request.
 */
#include "shop/orders/order_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "progression/quests/quest_messages.h"
#include "progression/quests/quest_records.h"
#include "shop/catalogue/shop_page_reader.h"
#include "shop/chests/chest_messages.h"
#include "shop/orders/order_records.h"

namespace {

constexpr int kCoinChestOpened = 1;

ShopOfferResult ReadOfferOrder(const Json& json) {
    // OfferDialog compares this type and name with its own offer to find out whether the answer is
    // meant for it.
    return {.type = json["Type"].Text(),
            .name = json["Name"].Text(),
            .chestDetail = ReadOptional(json["Result"], "ChestDetail", ConvertJsonToC_ChestDetail),
            .metal = Truncated(json["Metal"]),
            .gem = Truncated(json["Gem"])};
}

void ReadBoonReward(const Json& json, BoonResult& boon) {
    const std::string type = json["Type"].Text();
    if (type == "Chest") {
        boon.chestDetail = ConvertJsonToC_ChestDetail(json["ChestDetail"]);
        const ChestType kind = BattleChestNamed(json["ChestId"].Text(), ChestType::NONE);
        // A chest name that isn't recognised leaves the id that came with the chest detail.
        if (kind != ChestType::NONE) boon.chestDetail->ChestId = static_cast<int>(kind);
        // The type is set last in both branches, so when reading fails earlier it keeps its
        // default.
        boon.rewardType = ShopStuffType::Chest;
    } else if (type == "Gem" || type == "Metal") {
        boon.rewardValue = Truncated(json["Value"]);
        boon.rewardType = type == "Gem" ? ShopStuffType::Gem : ShopStuffType::Metal;
    }
}

BoonResult ReadBoon(const Json& json) {
    // These three are read outside the `try`: an error in the reward is tolerated, an error here
    // is not.
    BoonResult boon{.status = json["Status"].Int(), .gem = Truncated(json["Gem"]), .metal = Truncated(json["Metal"])};
    try {
        ReadBoonReward(json["Content"], boon);
    } catch (const JsonError&) {
        // The code is spent either way, so the status and the totals still count.
    }
    return boon;
}

void ReadVideoReward(const Json& json, VideoPackResult& pack) {
    const std::string name = json["Name"].Text();
    // A name that matches neither branch leaves the pack's reward fields at their defaults.
    if (name == "Gem" || name == "Metal") {
        pack.type = name == "Gem" ? ShopStuffType::Gem : ShopStuffType::Metal;
        pack.count = json["Count"].Int();
    } else if (name == "CommonResource" || name == "RareResource" || name == "ScarceResource" || name == "Tank") {
        // The three resource names all become Ammo. The rarity isn't kept; the id below tells
        // which card it is.
        pack.type = name == "Tank" ? ShopStuffType::Tank : ShopStuffType::Ammo;
        pack.count = json["Count"].Int();
        pack.id = json["Id"].LooseInt();
    }
}

VideoPackResult ReadVideoPackOrder(const Json& json) {
    // Checked first, so an answer without this key is rejected before anything else is read from
    // it.
    if (!json["Content"].Has("Used")) throw JsonError("a video pack lacks \"Used\"");
    // A missing time for the next video falls back to the present wall time, so no wait is left.
    VideoPackResult pack{
        .packId = json["Id"].Int(),
        .metal = Truncated(json["Metal"]),
        .gem = Truncated(json["Gem"]),
        .videoPacks = ReadUnusedVideoPacks(ObjectOrEmpty(json, "videoPacks")),
        .newVideoAvailableTime = ReadOptional(json, "NewVideoAvailableTime", ReadShopTimer).value_or(Time::Wall())};
    // The content is nested twice: the outer object holds "Used", the inner one the reward.
    ReadVideoReward(json["Content"]["Content"], pack);
    return pack;
}

auto ReadSkinOrder(const Json& json) {
    // Both skin events use this reader, so a change to the tuple's order or types reaches the
    // handlers of both.
    return std::tuple(json["status"].Text(), json["tankId"].Int(), json["skinId"].Text(), json["gems"].Int());
}

std::optional<C_ChestDetail> ReadCoinChestContent(const Json& json) {
    // With any other status the chest isn't read at all, and the result is empty.
    if (json["status"].Int() != kCoinChestOpened) return std::nullopt;
    return ConvertJsonToC_ChestDetail(json["chestDetail"]);
}

C_DailyGift ReadOpenedGift(const Json& json) {
    C_DailyGift gift{.giftType = DailyGiftTypeOf(json)};
    for (const char* ammoKey : {"AmmoT1", "AmmoT2", "AmmoT3"}) {
        // Should several keys be present, the last one wins: AmmoT1 together with AmmoT3 yields
        // the id and count of AmmoT3. With none of them, both fields keep their defaults.
        if (!json.Has(ammoKey)) continue;
        gift.AmmoId = json[ammoKey]["AmmoId"].Int();
        gift.value = json[ammoKey]["Count"].Int();
    }
    return gift;
}

}  // namespace

bool OrderMessages::OrderStuff(std::string_view StuffId, int OrderId) {
    return EmitIfConnected("OrderStuff", {{"OrderId", OrderId}, {"StuffId", StuffId}});
}

// OfferDialog repeats this with the same pair until it gets the answer, so one purchase may send
// it several times.
bool OrderMessages::OrderShopOffer(std::string_view packageType, std::string_view packageName) {
    return EmitIfConnected("OrderShopOffer", {{"Type", packageType}, {"Name", packageName}});
}

bool OrderMessages::SkipShopOffer(std::string_view packageType, std::string_view packageName) {
    return EmitIfConnected("SkipShopOffer", {{"Type", packageType}, {"Name", packageName}});
}

bool OrderMessages::OrderBoon(std::string_view boonId) {
    return EmitIfConnected("OrderBoon", {{"boonId", boonId}});
}

// The id comes back in the answer as `packId`, by which the video dialog knows its own order.
bool OrderMessages::OrderVideoPack(int packId) {
    return EmitIfConnected("OrderVideoPack", {{"packId", packId}});
}

bool OrderMessages::OrderSkinOffer(int tankId, std::string_view skinId) {
    return EmitIfConnected("OrderSkinOffer", {{"tankId", tankId}, {"skinId", skinId}});
}

bool OrderMessages::OrderNewSkinOffer(int tankId, std::string_view skinId) {
    return EmitIfConnected("OrderNewSkinOffer", {{"tankId", tankId}, {"skinId", skinId}});
}

bool OrderMessages::OpenCoinsChest() {
    return EmitIfConnected("OpenCoinsChest");
}

bool OrderMessages::OpenDailyGift() {
    return EmitIfConnected("OpenDailyGift");
}

bool OrderMessages::OpenGift(int index) {
    return EmitIfConnected("OpenGift", {{"index", index}});
}

bool OrderMessages::GetInstagramGift() {
    return EmitIfConnected("GetInstagramGift");
}

void OrderMessages::RegisterOrderEvents() {
    On("orderShopOfferComplete", orderShopOfferComplete, ReadOfferOrder);
    // Has no reader, so the handler isn't told which offer was skipped; the ammo chain goes by
    // whether its own repeat is still running.
    On("skipShopOfferComplete", skipShopOfferComplete);
    On("orderBoonComplete", orderBoonComplete, ReadBoon);
    On("orderVideoPackComplete", orderVideoPackComplete, ReadVideoPackOrder);
    On("orderSkinOfferComplete", orderSkinOfferComplete, ReadSkinOrder);
    On("orderNewSkinOfferComplete", orderNewSkinOfferComplete, ReadSkinOrder);
    OnEvent("openCoinsChestComplete", [this](const Json& json) {
        const std::optional<C_ChestDetail> content = ReadCoinChestContent(json);
        // The flag and the content come from the same optional, so true always brings a chest and
        // false never does.
        openCoinsChestComplete(content.has_value(), content);
    });
    // The reader gets the inner "gift" object, not the whole answer.
    On("openDailyGiftComplete", openDailyGiftComplete, [](const Json& json) { return ReadOpenedGift(json["gift"]); });
    On("getInstagramGiftComplete", getInstagramGiftComplete,
       [](const Json& json) { return std::tuple(json["Status"].Text(), json["Gem"].LooseInt()); });
}
