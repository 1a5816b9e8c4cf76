/*
 * Reads the server's JSON into the battle's plain records. Most readers take one record's object
 * and are applied entry by entry to the lists in an answer, while the two for battle objects take
 * the whole answer and walk its members. Indexing with a key makes it required; the Or-readers and
 * Has checks mark what may be absent and supply the default. The readers keep no state, and they
 * let errors pass to the caller.
 */
#include "battle/flow/battle_parsers.h"

#include "core/protocol/wire.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

// The P_Type value that sets IsAI; every other number counts as a person.
constexpr int kBotPlayerType = 1;

ChestType ChestWon(const Json& json) {
    const std::string word = Trim(json.Text());
    // Blank text, or nothing but spaces, means no chest. A word goes to BattleChestNamed with
    // AmmoPack as its fallback, so an unfamiliar name need not cost the player the chest.
    return word.empty() ? ChestType::NONE : BattleChestNamed(word, ChestType::AmmoPack);
}

ResultHealthPercent ConvertJsonToResultHealthPercent(const Json& json) {
    return {.playerId = json["Id"].Text(), .healthPercent = json["HealthPrecent"].Float()};
}

// Of all a participant's numbers, only the flag may be null: the player has none.
int ClanFlagOf(const Json& json) {
    const Json* flag = json.Find("ClanFlag");
    // A missing flag and a null one both become 0, while a value of another kind still goes
    // through Int and its checks.
    return flag && !flag->IsNull() ? flag->Int() : 0;
}

}  // namespace

C_PlayerState ConvertJsonToC_PlayerState(const Json& json) {
    // Designated initializers must follow the order of the struct's fields, so a new field has to
    // go in the same place in both. The medal counts, QuestMedals and TankSkin may be absent and
    // become 0, an empty list and empty text.
    return {
        .DisplayName = json["DisplayName"].Text(),
        .Damage = json["Damage"].Int(),
        .Fuel = json["Fuel"].Int(),
        .PTFuel = json["PTFuel"].Int(),
        .Degree = json["Degree"].Int(),
        .Speed = json["Speed"].Int(),
        .Health = json["Health"].Int(),
        .TankId = json["TankId"].Int(),
        .TankLevel = json["TankLevel"].Int(),
        .Team = json["Team"].Int(),
        .Id = json["Id"].Text(),
        .Avatar = json["Avatar"].Int(),
        .Trophy = json["Trophy"].Int(),
        .IsAI = json["P_Type"].Int() == kBotPlayerType,
        .PositionIndex = json["StartPosition"].Int(),
        .AmmoShopLevel = json["AmmoShopLevel"].Int(),
        .DisplayId = json["DisplayId"].Text(),
        .ClanName = json["ClanName"].Text(),
        .ClanFlag = ClanFlagOf(json),
        .WinnerSerise = json["WinnerSerise"].Int(),
        .WinnerSeriseMax = json["WinnerSeriseMax"].Int(),
        .WinsCount = json["WinsCount"].Int(),
        .MaxTrophy = json["MaxTrophy"].Int(),
        .GoldMedal = json.IntOr("GoldMedal", 0),
        .SilverMedal = json.IntOr("SilverMedal", 0),
        .BronzeMedal = json.IntOr("BronzeMedal", 0),
        .ExpLevel = json["ExpLevel"].Int(),
        .Arena = json["Arena"].Int(),
        .achivementMedals = Texts(ArrayOrEmpty(json, "QuestMedals")),
        .TankSkin = json.TextOr("TankSkin"),
    };
}

C_Position ConvertJsonToC_Position(const Json& json) {
    return {
        .Id = json["Id"].Text(), .X = json["X"].Float(), .Y = json["Y"].Float(), .Rotation = json["Rotation"].Float()};
}

C_Target ConvertJsonToC_Target(const Json& json) {
    // Level falls back to 1, the record's own default, not to 0. BulletId is narrowed to 16 bits
    // through WholeNumber and not by a bare cast.
    return {.AmmoLevel = json.IntOr("Level", 1),
            .Id = json["Id"].Text(),
            .Power = json["Power"].Float(),
            .Angle = json["Angle"].Float(),
            .Fired = json["Fired"].Bool(),
            .BulletId = WholeNumber<std::int16_t>(json["BulletId"])};
}

C_PlayerHealth ConvertJsonToC_PlayerHealth(const Json& json) {
    return {.Id = json["Id"].Text(), .Health = json["Health"].Float(), .Rage = json.IntOr("Rage", 0)};
}

C_GameResult ConvertJsonToC_GameResult(const Json& json) {
    // ChestType has to be present even when nothing was won; blank text is how that is said.
    C_GameResult result{.gameId = json.TextOr("GroupId"),
                        .WinnerTeam = json["WinnerTeam"].Int(),
                        .Cup = json["Cup"].Int(),
                        .ChestType = ChestWon(json["ChestType"]),
                        .Trophy = json["Trophy"].Int(),
                        .VideoRequire = json["VideoRequire"].Bool(),
                        .MetalReward = json.IntOr("MetalReward", 0)};
    // When the key is missing the field stays unset, which differs from an empty list of
    // percentages.
    if (json.Has("HealthPrecents"))
        result.HealthPercents = json["HealthPrecents"].Map(ConvertJsonToResultHealthPercent);
    return result;
}

RecoveredAmmo ConvertJsonToRecoveredAmmo(const Json& json) {
    // A missing AmmoId becomes -1, so the record then says that there is no card.
    RecoveredAmmo card{.playerId = json.TextOr("PlayerId"),
                       .ammoId = json.LooseIntOr("AmmoId", -1),
                       .percentDecHealth = json.IntOr("PercentDecHealth", 0)};
    Log::Info("__RecoveredId : {} healthDeck : {}", card.ammoId, card.percentDecHealth);
    return card;
}

std::vector<BattleObjectGift> ParseObjectGifts(const Json& joinAnswer) {
    // The member's name is the object's id, while the "Id" inside it names the gift. "7": {"Id":
    // "gold", "Gift": 2} gives object 7 the gift "gold" with value 2.
    return MapMembers(ObjectOrEmpty(joinAnswer, "BattleObjects"), [](const std::string& id, const Json& json) {
        return BattleObjectGift{
            .ObjectId = NumberIn(id), .giftName = json["Id"].Text(), .value = json["Gift"].LooseFloat()};
    });
}

std::vector<BattleObjectStatus> ParseObjectStatuses(const Json& healthAnswer) {
    // This key starts with a small b, unlike the one in the join answer.
    return MapMembers(ObjectOrEmpty(healthAnswer, "battleObjects"), [](const std::string& id, const Json& json) {
        // Names here may arrive wrapped in quotes of their own, which must come off before the
        // number is read. DestroysPId is required for every object, standing or not.
        return BattleObjectStatus{.ObjectId = NumberIn(StripQuotes(id)),
                                  .health = json["Health"].Float(),
                                  .playerId = json["DestroysPId"].Text()};
    });
}
