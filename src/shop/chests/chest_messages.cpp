/*
 * Reads the server's chest answers into records and sends the player's chest orders.
 * RegisterChestEvents ties each event to a callback and a reader: the reader turns the JSON into a
 * record, and the callback passes it on. Chest content goes through ConvertJsonToC_ChestDetail
 * whether it comes from the shop, a battle slot or an assigned chest. The readers differ in how
 * strict they are: a plain Int() needs a good value, while IntOr, TryRead and ReadOptional fall
 * back on a default.
 */
#include "shop/chests/chest_messages.h"

#include <utility>

#include "core/protocol/wire.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "net/json.h"
#include "shop/chests/chest_records.h"

namespace {

// The status that ReadShopChestOrder reports when the answer carries a chest, since it does not
// read one from the JSON then.
constexpr int kChestBought = 1;

struct NamedAction {
    std::string_view name;
    OrderChestAct action;
};

// One table serves both directions: OrderChest looks up the name of an action, and
// ReadBattleChestOrder the action of a name. An action without a row, such as NONE, is sent with
// no Action member.
constexpr NamedAction kActions[] = {
    {"start", OrderChestAct::Start},
    {"open", OrderChestAct::Open},
    {"openWithGem", OrderChestAct::OpenWithGem},
    {"video", OrderChestAct::Video},
};

// Pairs a JSON name with the field it fills, so that one loop in ConvertJsonToC_ChestPreview reads
// them all. A figure missing from the answer becomes 0, and a new field without a row here would
// stay 0 as well. FromMetal and ToMetal are left out because they are read without a fallback.
constexpr std::pair<const char*, int C_ChestPreview::*> kOptionalPreviewFigures[] = {
    {"AmmoCount", &C_ChestPreview::AmmoCount},
    {"AbsolutelyGoodAmmo", &C_ChestPreview::AbsolutelyGoodAmmo},
    {"AbsolutelyBestAmmo", &C_ChestPreview::AbsolutelyBestAmmo},
    {"ProbabilityGoodAmmo", &C_ChestPreview::ProbabilityGoodAmmo},
    {"ProbabilityGoodAmmoCount", &C_ChestPreview::ProbabilityGoodAmmoCount},
    {"ProbabilityBestAmmo", &C_ChestPreview::ProbabilityBestAmmo},
    {"ProbabilityBestAmmoCount", &C_ChestPreview::ProbabilityBestAmmoCount},
    {"ResourceCount", &C_ChestPreview::ResourceCount},
    {"ProbabilityRareResource", &C_ChestPreview::ProbabilityRareResource},
    {"ProbabilityRareResourceCount", &C_ChestPreview::ProbabilityRareResourceCount},
    {"ProbabilityScarceResource", &C_ChestPreview::ProbabilityScarceResource},
    {"ProbabilityScarceResourceCount", &C_ChestPreview::ProbabilityScarceResourceCount},
    {"AbsolutelyRareResource", &C_ChestPreview::AbsolutelyRareResource},
    {"AbsolutelyScarceResource", &C_ChestPreview::AbsolutelyScarceResource},
    {"ProbabilityTankCard", &C_ChestPreview::ProbabilityTankCard},
    {"ProbabilityTankCardCount", &C_ChestPreview::ProbabilityTankCardCount},
    {"AbsolutelyTankCard", &C_ChestPreview::AbsolutelyTankCard},
};

// A failed read gives 0 here instead of failing the whole record.
int IntOrZeroIfBad(const Json& json, std::string_view key) {
    return TryRead([&] { return json[key].Int(); }).value_or(0);
}

// The match is exact, so "rare" in lower case gives 0, just like an unknown word.
int PowerTypeNamed(std::string_view rarity) {
    if (rarity == "Common") return 1;
    if (rarity == "Rare") return 2;
    if (rarity == "Scarce") return 3;
    return 0;
}

// The ammo id is the member's name and not a field: "12": {"Count": 3, "Type": "Rare"} becomes
// ammo 12 with 3 cards and power type 2. Without a Count it is one card.
C_ChestAmmo ConvertJsonToC_ChestAmmo(const std::string& ammoId, const Json& json) {
    return {
        .AmmoId = NumberIn(ammoId), .Count = json.IntOr("Count", 1), .PowerType = PowerTypeNamed(json["Type"].Text())};
}

// The tank id is the member's name too, but Count has no fallback here.
ChestTankCard ReadTankCard(const std::string& tankId, const Json& json) {
    return {.TankId = NumberIn(tankId), .Count = json["Count"].Int()};
}

// It comes as an array, or as an object whose member names mean nothing.
std::vector<C_ChestAmmo> ReadNewAmmo(const Json& json) {
    // A new kind counts as one card whatever else its entry says. IsNew stays false in the record,
    // as RevealItems marks the step as new by the list it comes from.
    const auto read = [](const Json& ammo) { return C_ChestAmmo{.AmmoId = ammo["Id"].Int(), .Count = 1}; };
    if (json.IsArray()) return json.Map(read);
    return MapMembers(json, [&](const std::string&, const Json& ammo) { return read(ammo); });
}

std::tuple<int, std::optional<C_ChestDetail>> ReadShopChestOrder(const Json& json) {
    // An answer with content means that the chest was bought, so the status is read only when
    // there is none.
    if (json.Has("chestDetail")) return {kChestBought, ConvertJsonToC_ChestDetail(json["chestDetail"])};
    return {json["status"].Int(), std::nullopt};
}

// A bad content must not drop this answer: the slots stay blocked until one arrives.
BattleChestResult ReadBattleChestOrder(const Json& json) {
    // A missing or unknown action finds no row and becomes NONE.
    const NamedAction* named = FindBy(kActions, &NamedAction::name, json.TextOr("action"));
    // TryRead leaves chestDetail empty when the content cannot be read, and the other fields still
    // get through. A missing time becomes the present moment, so without a riseTime the unlocking
    // counts as due now.
    return {.result = json.IntOr("result", 0),
            .chestDetail = TryRead([&] { return ConvertJsonToC_ChestDetail(json["chestDetail"]); }),
            .chestNum = json.IntOr("num", 0),
            .orderAct = named ? named->action : OrderChestAct::NONE,
            .gem = ReadOptional(json, "gem", Truncated).value_or(-1),
            .oil = ReadOptional(json, "oil", Truncated).value_or(-1),
            .metal = ReadOptional(json, "metal", Truncated).value_or(-1),
            .riseTime = ReadOptional(json, "riseTime", MomentIn).value_or(Time::Wall()),
            .videoAvailableTime = ReadOptional(json, "videoTimeRem", MomentIn).value_or(Time::Wall()),
            .videoCount = json.IntOr("videoCount", 0)};
}

}  // namespace

// Gem is not read and stays 0. Metal has no fallback, so a bad one fails the whole content:
// ReadBattleChestOrder catches that, while the shop and assign readers pass it on.
C_ChestDetail ConvertJsonToC_ChestDetail(const Json& json) {
    return {.ChestId = IntOrZeroIfBad(json, "ChestId"),
            .Metal = json["Metal"].Int(),
            .ChestAmmo = MapMembers(json["AmmoCard"], ConvertJsonToC_ChestAmmo),
            .ChestNewAmmo = ReadNewAmmo(ObjectOrEmpty(json, "NewAmmo")),
            .ChestTankCards = MapMembers(ObjectOrEmpty(json, "TankCard"), ReadTankCard)};
}

C_ChestPreview ConvertJsonToC_ChestPreview(const Json& json) {
    const Json& content = json["Content"];
    // The id and the type stand at the top level, the price and the figures inside Content. An
    // unknown type becomes AmmoPack and not NONE, since NONE would mean no chest at all.
    C_ChestPreview preview{.Id = IntOrZeroIfBad(json, "Id"),
                           .GemRequire = IntOrZeroIfBad(content, "GemRequire"),
                           .chestType = BattleChestNamed(Trim(json["Type"].Text()), ChestType::AmmoPack),
                           .FromMetal = content["FromMetal"].Int(),
                           .ToMetal = content["ToMetal"].Int()};
    for (const auto& [key, figure] : kOptionalPreviewFigures) preview.*figure = content.IntOr(key, 0);
    return preview;
}

C_ChestSlot ConvertJsonToChestSlotItem(const Json& json) {
    const Json& riseTime = json["RiseTime"];
    const Json& videoTime = json["VideoTimeRem"];
    // Used when the server names no video time: the wait then starts from this reading and lasts
    // five minutes.
    const DateTime firstVideoTime = Time::Wall() + std::chrono::minutes(C_ChestSlot::kVideoAvailableInMinutes);
    // Here an unknown type becomes NONE, which makes the slot an empty one. A RiseTime with any
    // text in it is what marks the slot as unlocking.
    C_ChestSlot slot{.chestType = BattleChestNamed(Trim(json["ChestType"].Text()), ChestType::NONE),
                     .videoAvailableTime = videoTime.Text().empty() ? firstVideoTime : MomentIn(videoTime),
                     .unlocking = !riseTime.Text().empty(),
                     .remainingVideoCount = json["VideoCount"].LooseInt()};
    // A leading minus means that the time has already run out, so the unlocking is set to end now
    // and MomentIn is not given a negative time.
    if (slot.unlocking) slot.unlockTime = riseTime.Text().starts_with('-') ? Time::Wall() : MomentIn(riseTime);
    return slot;
}

// The result comes from EmitIfConnected and says nothing of the server's decision, which arrives
// later through orderChestComplete or orderBattleChestComplete.
bool ChestMessages::OrderChest(int ChestId, std::string_view type, OrderChestAct action, int slotNumber) {
    Json order{{"ChestId", ChestId}, {"Type", type}};
    if (const NamedAction* named = FindBy(kActions, &NamedAction::action, action)) order.Set("Action", named->name);
    order.Set("Num", slotNumber);
    return EmitIfConnected("OrderChest", order);
}

bool ChestMessages::RequestChestPerview() {
    return EmitIfConnected("RequestChestPerview");
}

bool ChestMessages::RequestSpecialChestPerview() {
    return EmitIfConnected("RequestSpecialChestPerview");
}

bool ChestMessages::ChangeChestType() {
    return EmitIfConnected("ChangeChestType");
}

bool ChestMessages::AssignBattleChest(std::string_view AdId) {
    return EmitIfConnected("AssignBattleChest", {{"AdId", AdId}});
}

void ChestMessages::RegisterChestEvents() {
    On("orderChestComplete", orderChestComplete, ReadShopChestOrder);
    On("orderBattleChestComplete", orderBattleChestComplete, ReadBattleChestOrder);
    On("requestChestPreviewComplete", requestChestPreviewComplete, ConvertJsonToC_ChestPreview);
    On("requestSpecialChestPreviewComplete", requestSpecialChestPreviewComplete, ConvertJsonToC_ChestPreview);
    On("changeChestTypeComplete", changeChestTypeComplete, [](const Json& json) { return json["status"].Int(); });
    // The handler captures this object, so the object has to live as long as the event can arrive.
    // With no listener the content is not even read. The member is spelled "ChestDetail" here, but
    // "chestDetail" in the two order answers.
    OnEvent("AssignBattleChestComplete", [this](const Json& json) {
        if (!AssignBattleChestComplete) return Log::Info("OnAssign Is null");
        AssignBattleChestComplete(ConvertJsonToC_ChestDetail(json["ChestDetail"]));
    });
}
