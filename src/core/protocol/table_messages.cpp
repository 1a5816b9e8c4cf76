/*
 * Turns the answers for the static tables into typed records and ties each to its callback.
 * RegisterTableEvents pairs an event name with a callback and a parser; the parsers build the
 * complete result before returning it, so one that throws yields no partial table.
 */
#include "core/protocol/table_messages.h"

#include "core/protocol/level_tables.h"
#include "core/protocol/wire.h"
#include "core/state/game_config.h"
#include "core/state/table_records.h"
#include "engine/core/math.h"
#include "tutorial/tutorial_gift.h"

namespace {

// Marks the key that accompanies a bundle's own key and names the root of its model.
constexpr const char* kRootSuffix = "_root";

// Any reward but gems and metal is the referral tank, which has no amount.
void ReadReferralReward(const Json& gift, GameConfig& config) {
    const std::string type = gift["Type"].Text();
    if (type != "Gem" && type != "Metal") return;
    config.EnterReferIdReward_Type = type == "Gem" ? ShopStuffType::Gem : ShopStuffType::Metal;
    // The amount may carry a fraction, which is dropped: 50.0 and 50.9 both give 50.
    config.EnterReferIdReward_Value = ToInt(gift["Value"].Float());
}

// All settings sit under "ClanSetting", also those that have nothing to do with clans. The two
// prices of founding a clan are mandatory; the rest may be left out.
GameConfig ConvertJsonToGameConfig(const Json& answer) {
    const Json& json = answer["ClanSetting"];
    GameConfig config;
    config.CreateClanMinXPRequire = json["MinExp"].Int();
    config.CreateClanMetalRequire = json["NewClanMetalReq"].Int();
    // The group is optional as a whole, but once it is present each of its four keys is required.
    if (const Json* prices = json.Find("HealthDownOnZiroAmmo")) {
        config.RestoreCardDamage_AttackerTank = (*prices)["AttackerTank"].Int();
        config.RestoreCardDamage_DefensiveTank = (*prices)["DefensiveTank"].Int();
        config.RestoreCardDamage_StrategicTank = (*prices)["StrategicTank"].Int();
        config.RestoreCardDamageIncrease = (*prices)["IncAfterFirst"].Int();
    }
    // The fallback is the value that config already holds, so a key that is absent, or spelt
    // differently here than in the message, keeps the default without a word.
    config.NoFireThreshold = json.IntOr("NoFireTreshold", config.NoFireThreshold);
    config.ReferralTankKeysRequire = json.IntOr("ReferralTankKeysRequire", config.ReferralTankKeysRequire);
    if (const Json* gift = json.Find("EnterReferIdGift")) ReadReferralReward(*gift, config);
    config.InstagramGiftGem = json.LooseIntOr("InstagramGiftGem", config.InstagramGiftGem);
    config.TankLevelupDiscountMul1 = json.FloatOr("TankLevelupDiscountMul1", config.TankLevelupDiscountMul1);
    config.TankLevelupDiscountMul2 = json.FloatOr("TankLevelupDiscountMul2", config.TankLevelupDiscountMul2);
    config.AllSkinImagesURL = json.TextOr("AllSkinImagesURL");
    config.NewSkinImagesURL = json.TextOr("NewSkinImagesURL");
    return config;
}

// "Ammo" must be present even when the step gives none, whereas "Tank" may be left out and then
// gives an empty list.
TutorialGift ConvertJsonToTutorialGift(const Json& json) {
    const auto ammo = [](const Json& card) {
        return C_ChestAmmo{.AmmoId = card["Id"].Int(), .Count = card["Count"].Int()};
    };
    const auto tank = [](const Json& card) {
        return ChestTankCard{.TankId = card["Id"].Int(), .Count = card["Count"].Int()};
    };
    return {.StepId = json["Step"].Int(),
            .Gem = json["Gem"].Int(),
            .Metal = json["Metal"].Int(),
            .Ammo = json["Ammo"].Map(ammo),
            .Tank = OptionalList(json, "Tank", tank)};
}

// {"data": {address: {bundle: crc, bundle + "_root": the name of its model's root}}}
std::vector<DownloadableAsset> ParseAssetList(const Json& json) {
    std::vector<DownloadableAsset> assets;
    for (const auto& [address, bundles] : ObjectOrEmpty(json, "data").Members()) {
        for (const auto& [name, crc] : bundles.Members()) {
            // {"avatars": 7, "avatars_root": "Faces"} yields one asset, "avatars", with root
            // "Faces". The companion key is passed over here and looked up from its bundle below.
            if (name.find(kRootSuffix) != std::string::npos) continue;
            // A checksum uses all 32 bits, so it is read as 64 bits and then narrowed: 4294967295
            // fits, while 4294967296 or -1 throws and costs the whole list.
            assets.push_back({StripQuotes(address), name, WholeNumber<std::uint32_t>(crc.LooseInt64()),
                              bundles.TextOr(name + kRootSuffix)});
        }
    }
    return assets;
}

}  // namespace

void TableMessages::RegisterTableEvents() {
    On("getGameConfigComplete", getGameConfigsComplete, ConvertJsonToGameConfig);
    On("getTutorialStepsComplete", getTutorialStepsComplete,
       [](const Json& json) { return json["TutorialStep"].Map(ConvertJsonToTutorialGift); });
    On("getEncLevelsComplete", getEncLevelsComplete, [](const Json& json) {
        // The order of the four tables must match the parameters of getEncLevelsComplete.
        return std::tuple(ParseLevelRows(json), ParseArenas(json), ParseChestKinds(json), ParseMainQuests(json));
    });
    On("getDownloadableAssetsComplete", getDownloadableAssetsComplete, ParseAssetList);
}
