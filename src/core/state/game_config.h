#pragma once

#include <string>

#include "core/enums.h"
#include "core/util/xml_fields.h"

// Tuning values that the server may change without a new client.
struct GameConfig {
    int CreateClanMinXPRequire = 0;
    int CreateClanMetalRequire = 0;
    int BattleMetalRewardsPerDay = 20;
    int RestoreCardDamage_AttackerTank = 20;  // percent of health paid for a card when the hand runs empty
    int RestoreCardDamage_DefensiveTank = 10;
    int RestoreCardDamage_StrategicTank = 5;
    int RestoreCardDamageIncrease = 5;  // added for each card restored before
    int NoFireThreshold = 2;            // turns without a shot that count as surrender
    int ReferralTankKeysRequire = 5;
    ShopStuffType EnterReferIdReward_Type = ShopStuffType::Tank;
    int EnterReferIdReward_Value = 0;
    int InstagramGiftGem = 0;
    int SkipPassStepGemRequire = 30;
    float TankLevelupDiscountMul1 = 0.1f;
    float TankLevelupDiscountMul2 = 0.3f;
    std::string NewSkinImagesURL;
    std::string AllSkinImagesURL;

    XML_FIELDS(GameConfig, CreateClanMinXPRequire, CreateClanMetalRequire, BattleMetalRewardsPerDay,
               RestoreCardDamage_AttackerTank, RestoreCardDamage_DefensiveTank, RestoreCardDamage_StrategicTank,
               RestoreCardDamageIncrease, NoFireThreshold, ReferralTankKeysRequire, EnterReferIdReward_Type,
               EnterReferIdReward_Value, InstagramGiftGem, SkipPassStepGemRequire, TankLevelupDiscountMul1,
               TankLevelupDiscountMul2, NewSkinImagesURL, AllSkinImagesURL)
};
