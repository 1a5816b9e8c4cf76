/*
 * Sends the two skin requests and turns their replies into records. RegisterSkinEvents pairs each
 * server event with a callback and a reader, so listeners get finished records and not JSON. The
 * event names and keys are the wire's spelling, including the differing capitals of "TankId" and
 * "skinName".
 */
#include "garage/skins/skin_messages.h"

#include "core/protocol/wire.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "garage/skins/skin_records.h"
#include "garage/tanks/tank_messages.h"
#include "garage/tanks/tank_records.h"
#include "net/json.h"

namespace {

// Case does not matter. Any other name, even an empty one, counts as Epic.
SkinRarity RarityNamed(std::string_view name) {
    if (Upper(name) == "COMMON") return SkinRarity::Common;
    if (Upper(name) == "RARE") return SkinRarity::Rare;
    return SkinRarity::Epic;
}

SkinDetail ReadSkin(const std::string& skinId, const Json& json) {
    // Trimmed and lowered first, so " Color" still matches "color". Words not looked for below are
    // ignored.
    const auto changes = json["changes"].Map([](const Json& change) { return Lower(Trim(change.Text())); });
    return {.skinId = Trim(skinId),
            .name_FA = json["name"]["fa"].Text(),
            .name_EN = json["name"]["en"].Text(),
            .rarity = RarityNamed(json["rarity"].Text()),
            .changed_color = Holds(changes, "color"),
            .changed_animation = Holds(changes, "animation"),
            .changed_model = Holds(changes, "model"),
            .changed_vfx = Holds(changes, "vfx"),
            .changed_sfx = Holds(changes, "sfx")};
}

TankSkins ReadTankSkins(const std::string& tankId, const Json& json) {
    // The tanks are keyed by id in the JSON, so the id arrives as a member name and has to be read
    // out of text.
    return {.tankId = NumberIn(tankId), .skins = MapMembers(ObjectOrEmpty(json, "Skins"), ReadSkin)};
}

}  // namespace

// Hands the result of EmitIfConnected to the caller, whereas ChangeTankSkin reports nothing.
bool SkinMessages::RequestSkins() {
    return EmitIfConnected("RequestSkins");
}

void SkinMessages::ChangeTankSkin(int tankId, std::string_view skinName) {
    Emit("ChangeTankSkin", {{"TankId", tankId}, {"skinName", skinName}});
}

void SkinMessages::RegisterSkinEvents() {
    On("requestSkinsComplete", requestSkinsComplete,
       [](const Json& json) { return MapMembers(ObjectOrEmpty(json, "skins"), ReadTankSkins); });
    On("changeTankSkinComplete", changeTankSkinComplete, [](const Json& json) {
        return std::tuple(ConvertJsonToC_PlayerTank(json["PlayerTank"]), json["skinName"].Text());
    });
}
