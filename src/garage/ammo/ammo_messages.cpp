/*
 * Sends the ammo requests and turns the server's JSON answers into records. RegisterAmmoEvents
 * ties each answer to a reader and to the callback that receives the result, so a request returns
 * before its data is there. The readers give many absent fields a default, and keep some as empty
 * optionals where absence has a meaning of its own.
 */
#include "garage/ammo/ammo_messages.h"

#include <utility>

#include "core/protocol/wire.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "garage/ammo/ammo_records.h"
#include "net/json.h"

namespace {

constexpr std::pair<const char*, AmmoType> kUpgradeClasses[] = {
    {"Common", AmmoType::Ligh},
    {"Rare", AmmoType::Medium},
    {"Scarce", AmmoType::Heavy},
};

// One number, or several in a text with commas between them.
std::vector<int> ReadDamage(const Json& json) {
    // A text of "10,20" gives two entries, and a single number gives one.
    std::vector<int> damage;
    for (const std::string& piece : Split(json.Text(), ',')) damage.push_back(NumberIn(piece));
    return damage;
}

C_AmmoInfo ConvertJsonToC_AmmoInfo(const Json& json) {
    // Fallbacks come from a fresh record, so the defaults are stated only in the struct: a weight
    // of 1 and a rage ratio of 0.5.
    const C_AmmoInfo defaults;
    return {.Id = json["Id"].Int(),
            .Name = json["Name"].Dump(),
            .PowerType = json["PowerType"].Int(),
            .elementType = static_cast<AmmoElement>(json.IntOr("Group", 0)),
            .LevelRequire = json["LevelRequire"].Int(),
            .Damage = ReadDamage(json["Damage"]),
            .Weight = json.IntOr("Weight", defaults.Weight),
            .RageRatio = json.FloatOr("RageRatio", defaults.RageRatio)};
}

std::vector<UpdateAmmoValue> ConvertJsonToUpdateAmmoValueArray(const Json& json) {
    return json.Map([](const Json& row) {
        return UpdateAmmoValue{row["Level"].Int(), row["Type1"].Float(), row["Type2"].Float(), row["Type3"].Float()};
    });
}

std::vector<C_RageLevel> ConvertJsonToC_RageLevelArray(const Json& json) {
    return json.Map([](const Json& row) { return C_RageLevel{row["Id"].Int(), row["From"].Int(), row["To"].Int()}; });
}

// The server marks a level that a weight class does not reach with a zero in its row.
std::vector<AmmoUpdateRequire> ConvertJSonToAmmoUpdateRequireArray(const Json& json) {
    std::vector<AmmoUpdateRequire> rows;
    for (const Json& level : json.Items()) {
        // Flattens one level into a row for each class. A level 3 with prices under "Common" and
        // zeros under "Rare" gives a single row, for AmmoType::Ligh.
        for (const auto& [key, powerType] : kUpgradeClasses) {
            if (!level.Has(key)) continue;
            const AmmoUpdateRequire row{.powerType = powerType,
                                        .level = level["Level"].Int(),
                                        .Metal = level[key]["MetalRequire"].Int(),
                                        .ResourceRequire = level[key]["CardRequire"].Int(),
                                        .XP = level[key]["EarnExp"].Int()};
            // One zero among the three figures is enough to drop the row.
            if (row.Metal != 0 && row.ResourceRequire != 0 && row.XP != 0) rows.push_back(row);
        }
    }
    return rows;
}

auto ReadOwnedAmmo(const Json& json) {
    // The order of the tuple is that of the arguments of requestPlayerAmmoComplete. Without a
    // remaining time, the reset time is the present.
    return std::tuple(json["Ammo"].Map(ConvertJsonToC_PlayerAmmo), json.IntOr("MetalRewardCount", 0),
                      ReadOptional(json, "MetalRewardRemainingTime", DeadlineIn).value_or(Time::Wall()));
}

AmmoUpdateResult ReadAmmoUpdate(const Json& json) {
    // An absent total stays empty, which the receiver can tell from a total of 0. An absent state
    // becomes -1 and so counts as a refusal.
    return {.xp = ReadOptional(json, "Exp", &Json::Int),
            .ammoId = json.IntOr("AmmoId", -1),
            .level = json.IntOr("Level", 0),
            .gem = ReadOptional(json, "Gem", &Json::Int),
            .metal = ReadOptional(json, "Metal", Truncated),
            .state = json.IntOr("State", -1),
            .cardCount = json.IntOr("CardCount", 0)};
}

}  // namespace

AmmoCatalogue ReadAmmoCatalogue(const Json& json) {
    return {.ammo = json["Ammo"].Map(ConvertJsonToC_AmmoInfo),
            .multipliers = ReadOptional(json, "Value", ConvertJsonToUpdateAmmoValueArray),
            .rageLevels = ReadOptional(json, "Rage", ConvertJsonToC_RageLevelArray),
            .updateRequires = ReadOptional(json, "AmmoLevel", ConvertJSonToAmmoUpdateRequireArray)};
}

C_PlayerAmmo ConvertJsonToC_PlayerAmmo(const Json& json) {
    // An owned ammo without a level counts as level 1, not as the 0 that a fresh record holds.
    return {
        .AmmoId = json["AmmoId"].Int(), .ResourceCount = json.IntOr("CardCount", 0), .Level = json.IntOr("Level", 1)};
}

void AmmoMessages::RequestAvailableAmmoBuy() {
    Emit("RequestAvailableAmmoBuy");
}

void AmmoMessages::RequestPlayerAmmo() {
    Emit("RequestPlayerAmmo");
}

bool AmmoMessages::UpdateAmmo(int ammoId, int thisLevel) {
    // Hands the result of the send to the caller, which the other requests do not. The outcome of
    // the upgrade itself arrives through updateAmmoComplete.
    return EmitIfConnected("UpdateAmmo", {{"AmmoId", ammoId}, {"Level", thisLevel}});
}

void AmmoMessages::RequestUpdateAmmoShop(bool Gem, int UpLevel) {
    Emit("RequestUpdateAmmoShop", {{"Gem", Gem}, {"UpLevel", UpLevel}, {"Name", "AmmoShop"}});
}

void AmmoMessages::RegisterAmmoEvents() {
    // The texts are the protocol's event names and must match the server, even if the callbacks
    // are renamed. What a reader returns has to fit the arguments of its callback.
    On("requestAvailableAmmoBuyComplete", requestAvailableAmmoBuyComplete, ReadAmmoCatalogue);
    On("requestPlayerAmmoComplete", requestPlayerAmmoComplete, ReadOwnedAmmo);
    On("updateAmmoComplete", updateAmmoComplete, ReadAmmoUpdate);
}
