/*
 * Translates between the tank messages on the wire and the garage's records. Requests go out as a
 * name with a few fields; answers come back through `RegisterTankEvents`, which ties each event
 * name to a callback and to the reader that turns its JSON into that callback's argument. The
 * readers fall back to defaults for some fields and read the others outright. Names on the wire
 * often differ from those of the records, so renaming a member must leave the quoted text alone.
 */
#include "garage/tanks/tank_messages.h"

#include "core/protocol/wire.h"
#include "garage/tanks/tank_records.h"
#include "net/json.h"

namespace {

// A missing or unknown type counts as Attacker, which is also the record's own default.
TankType TankTypeNamed(std::string_view name) {
    if (name == "Defensive") return TankType::Defensive;
    if (name == "Strategic") return TankType::Strategic;
    return TankType::Attacker;
}

// Several wire names differ from the members they fill: PTFuel goes to `ETFuel`, AmmoCount to
// `DeckCount`, EarnExp to `EarnXP`, AmmoWeight to `Payload` and ViewBattleAmmoCount to
// `BattleHandSize`. Fields read with `IntOr` may be absent and then keep the default of
// `C_TankInfo`, such as a payload of 100.
C_TankInfo ConvertJsonToC_TankInfo(const Json& json) {
    const C_TankInfo defaults;
    return {.Id = json["Id"].Int(),
            .Level = json["Level"].Int(),
            .LevelRequire = json["LevelRequire"].Int(),
            .MaxHealth = json["MaxHealth"].Int(),
            .Damage = json["Damage"].Int(),
            .Fuel = json["Fuel"].Int(),
            .ETFuel = json["PTFuel"].Int(),
            .Degree = json["Degree"].Int(),
            .Speed = json["Speed"].Int(),
            .MetalRequire = json["MetalRequire"].Int(),
            .DeckCount = json.IntOr("AmmoCount", defaults.DeckCount.Get()),
            .EarnXP = json["EarnExp"].Int(),
            .Payload = json.IntOr("AmmoWeight", defaults.Payload),
            .ResourceRequire = json.IntOr("ResourceRequire", defaults.ResourceRequire),
            .BattleHandSize = json.IntOr("ViewBattleAmmoCount", defaults.BattleHandSize),
            .tankType = TankTypeNamed(json.TextOr("Type"))};
}

// One unreadable card does not cost the player the rest of the deck.
std::vector<int> ReadDeck(const Json& json) {
    std::vector<int> deck;
    for (const Json& card : json.Items()) {
        // Cards keep their order and duplicates stay. Of three cards with an unreadable second,
        // the first and third remain, so a deck can be shorter than the one sent.
        if (const auto ammoId = TryRead([&] { return card.Int(); })) deck.push_back(*ammoId);
    }
    return deck;
}

// Metal is read as a float, whereas gems and cards are whole numbers.
TankUpdateResult ReadTankUpdate(const Json& json) {
    return {.status = json["Status"].Int(),
            .tankId = json["TankId"].Int(),
            .tankLevel = json["TankLevel"].Int(),
            .metal = json["Metal"].Float(),
            .gem = json["Gem"].Int(),
            .updateResource = json["UpdateResource"].Int()};
}

}  // namespace

// `Deck` and `skins` stay optional, so a tank without a stored deck can be told from one whose
// deck is empty. An absent card count becomes 0, and an absent skin the plain tank.
C_PlayerTank ConvertJsonToC_PlayerTank(const Json& json) {
    return {.TankId = json["TankId"].Int(),
            .Level = json["Level"].Int(),
            .UpdateResource = json.IntOr("UpdateResource", 0),
            .Deck = ReadOptional(json, "Deck", ReadDeck),
            .skins = ReadOptional(json, "skins", Texts),
            .selectedSkin = json.TextOr("selectedSkin")};
}

C_LevelupInfo ConvertJsonToC_LevelupInfo(const Json& json) {
    // The answer is either the bare text "Max" or an object with the offer, so the text has to be
    // ruled out before any field is read. `CollectorMax` and `CollectorValue` are not read and
    // keep their defaults.
    if (json.Text() == "Max") return {.IsMaxLevel = true};
    return {.LMinValue = json["LMinValue"].Int(),
            .LMaxValue = json["LMaxValue"].Int(),
            .MetalRequire = json["MetalRequire"].Int(),
            .GemRequire = json["GemRequire"].Int()};
}

void TankMessages::RequestAvailableTankBuy() {
    Emit("RequestAvailableTankBuy");
}

void TankMessages::RequestPlayerTank() {
    Emit("RequestPlayerTank");
}

void TankMessages::ChangePlayerTank(int TankId) {
    Emit("ChangePlayerTank", {{"TankId", TankId}});
}

// Passes on the result of `EmitIfConnected`, so that the caller can act on a request that did not
// go out. The tank's key is "Id" here but "TankId" in `ChangePlayerTank`, and the gem choice
// travels as 1 or 0 where the building requests send a boolean.
bool TankMessages::RequestUpdateTank(int TankId, int UpLevel, bool ByGem) {
    return EmitIfConnected("RequestUpdateTank", {{"Id", TankId}, {"UpLevel", UpLevel}, {"Gem", ByGem ? 1 : 0}});
}

void TankMessages::RequestOilColect() {
    Emit("RequestOilColect");
}

// The building is named in the message as well as by the event.
void TankMessages::RequestUpdateMetalColector(bool Gem, int UpLevel) {
    Emit("RequestUpdateMetalColector", {{"Gem", Gem}, {"UpLevel", UpLevel}, {"Name", "MetalColector"}});
}

void TankMessages::RequestUpdateTankShop(bool Gem, int UpLevel) {
    Emit("RequestUpdateTankShop", {{"Gem", Gem}, {"UpLevel", UpLevel}, {"Name", "TankShop"}});
}

bool TankMessages::RequestBuyUpdateTime(std::string_view name) {
    return EmitIfConnected("RequestBuyUpdateTime", {{"Name", name}});
}

bool TankMessages::RequestUpdateComplete(std::string_view name) {
    return EmitIfConnected("RequestUpdateComplete", {{"Name", name}});
}

// Each reader's result must fit the parameter of the callback beside it. Event names start with a
// capital in some cases and not in others, and have to be kept as they are.
void TankMessages::RegisterTankEvents() {
    On("requestAvailableTankBuyComplete", RequestAvailableTankBuyComplete,
       [](const Json& json) { return json["Available"].Map(ConvertJsonToC_TankInfo); });
    On("requestPlayerTankComplete", RequestPlayerTankComplete,
       [](const Json& json) { return json["PlayerTank"].Map(ConvertJsonToC_PlayerTank); });
    On("changePlayerTankComplete", changePlayerTankComplete,
       [](const Json& json) { return ConvertJsonToC_PlayerTank(json["PlayerTank"]); });
    On("UpdateTankComplete", UpdateTankComplete, ReadTankUpdate);
    // The callback takes an int, so a fractional amount of oil loses its fraction.
    On("requestOilColectComplete", requestOilColectComplete, [](const Json& json) { return Truncated(json["oil"]); });
}
