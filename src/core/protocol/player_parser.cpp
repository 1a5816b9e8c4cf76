/*
 * Turns the server's player record into one C_PlayerInfo, in a single expression built from the
 * helpers above it. Keys read with json[...] are mandatory and throw when absent, while those read
 * with Find or an "Or" reader have a fallback. A throw from any helper, even for one inbox entry,
 * passes through the conversion, so the caller gets a whole record or none.
 */
#include "core/protocol/player_parser.h"

#include "core/protocol/wire.h"
#include "core/state/player_record.h"
#include "core/util/iso_time.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "shop/chests/chest_messages.h"

namespace {

// An unknown type stays in the list as an empty gift, because gifts are opened by their index.
C_Inbox ConvertJsonToC_Inbox(const Json& json) {
    using enum C_Inbox::MessageType;
    // Type is set only by the message branches below; a trophy gift fills Unit and Value and keeps
    // the default Type, as does an entry of unknown type.
    C_Inbox entry;
    const std::string type = json["Type"].Text();
    if (type == "ResetTrophyGift") {
        entry.Unit = json["Unit"].Text();
        entry.Value = json["Value"].Int();
    } else if (type == "Client" || type == "Server" || type == "UpdateDialog") {
        entry.Type = type == "Client" ? ClientSideMessage : type == "Server" ? ServerSideMessage : UpdateDialog;
        entry.Message = json["Message"].Text();
    } else if (type == "ClanMessage") {
        // For a clan message "Message" is an object that holds the text and its sender, not a
        // plain text as in the branch above.
        const Json& message = json["Message"];
        entry.Type = ClanMessage;
        entry.Message = message["Message"].Text();
        entry.SenderId = message["SenderId"].Text();
        entry.SenderName = message["DisplayName"].Text();
    }
    // Read for entries of every type, so an unknown one still needs a readable date.
    entry.EventDate = ParseIsoTime(json["EventDate"].Text());
    return entry;
}

// The flag is looked at as a text first because "no flag" comes in several forms: " NULL " is
// trimmed and lowered to "null" and gives 0, as a blank does. Anything else must read as a number.
int ClanFlagOf(const Json& json) {
    const std::string flag = Lower(Trim(json.TextOr("ClanFlag")));
    return flag.empty() || flag == "null" ? 0 : json["ClanFlag"].Int();
}

// A boost that cannot be read has ended; it is not worth losing the whole record for.
DateTime BoostEnd(const Json& json, std::string_view key) {
    const Json* remaining = json.Find(key);
    return MillisecondsFromNow(remaining && remaining->IsNumber() ? remaining->Double() : 0);
}

// Only a missing key means collected: a key that says anything but "true", null included, offers the gift.
bool GiftCollected(const Json& json) {
    const Json* collected = json.Find("InstagramGiftRecieved");
    return !collected || collected->Text() == "true";
}

// The container is an object keyed "1" to "4", not an array, so key "3" fills slots[2]. A slot
// without a key, or all four without a container, stays a default C_ChestSlot.
std::array<C_ChestSlot, 4> ChestSlotsOf(const Json& json) {
    std::array<C_ChestSlot, 4> slots;
    const Json* container = json.Find("ChestContainer");
    for (std::size_t index = 0; container && index < slots.size(); ++index) {
        if (const Json* slot = container->Find(std::to_string(index + 1))) {
            slots[index] = ConvertJsonToChestSlotItem(*slot);
        }
    }
    return slots;
}

}  // namespace

// Designated initialisers must follow the order in which C_PlayerInfo declares its fields, so a
// new field goes in at its declared place.
C_PlayerInfo ConvertJsonToC_PlayerInfo(const Json& json) {
    return {
        .boostMetalCollectorEndTime = BoostEnd(json, "MetalCollectorBoost"),
        .boostBattleRewardEndTime = BoostEnd(json, "BoostDestroyGift"),
        .MetalPerGem = json.IntOr("ResourcePriceMetal", 0),
        .DisplayId = json["DisplayId"].Text(),
        .SelectedChestType = json["SelectedChestType"].Int(),
        .Metal = json["Metal"].Double(),
        .Gem = json["Gem"].Int(),
        .TankModel = json["TankModel"].Int(),
        .TankLevel = json["TankLevel"].Int(),
        .TankSkin = json.TextOr("TankSkin"),
        .Exp = json["Exp"].Int(),
        .Avatar = json["Avatar"].Int(),
        .DisplayName = json["DisplayName"].Text(),
        .Gmail = json["Gmail"].Text(),
        .Trophy = json["Trophy"].Int(),
        .Arena = json["Arena"].Int(),
        .Level = json["Level"].Int(),
        .CollectedMetal1 = ToInt(json["CollectedMetal1"].Float()),
        .CollectedMetal2 = ToInt(json["CollectedMetal2"].Float()),
        .TutorialStep = json["TutorialSteps"].Int(),
        .Inbox = json["Inbox"].Map(ConvertJsonToC_Inbox),
        .WinsCount = json["WinsCount"].Int(),
        .coin = json["coin"].Int(),
        .coinRequire = json["coinRequire"].Int(),
        .coinsChestType = BattleChestNamed(json["coinsChestType"].Text(), ChestType::AmmoPack),
        .ClanName = json.TextOr("ClanName"),
        .ClanId = json.TextOr("ClanId"),
        .ClanFlag = ClanFlagOf(json),
        .chestSlot = ChestSlotsOf(json),
        .InstagramGiftRecieved = GiftCollected(json),
    };
}
