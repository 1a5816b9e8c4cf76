#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/xml_fields.h"

// One row of a level table. In "Exp" the two values are the level's first and last XP; in a building's table
// `LMinValue` is the storage and `LMaxValue` the metal produced per hour.
struct C_Level {
    std::string Name;
    int Level = 0;
    int LMinValue = 0;
    int LMaxValue = 0;
    int XPLevelRequire = 0;

    bool operator==(const C_Level&) const = default;
    XML_FIELDS(C_Level, Name, Level, LMinValue, LMaxValue, XPLevelRequire)
};

// One step of the trophy road.
struct C_Arena {
    int Id = 0;
    int Max = 0;            // the trophy bound
    int DestroyReward = 0;  // metal for destroying a battlefield object
    int BombardmentType1 = 0;
    int BombardmentType2 = 0;
    int BombardmentType3 = 0;

    XML_FIELDS(C_Arena, Id, Max, DestroyReward, BombardmentType1, BombardmentType2, BombardmentType3)
};

// What a kind of chest holds in one arena. Probabilities are percentages; "absolutely" counts are guaranteed.
struct C_ChestContent {
    int arena = 0;
    int fromMetal = 0;
    int toMetal = 0;
    int resCount = 0;    // ammo cards
    int GemRequire = 0;  // the price of opening it at once
    int probabilityRareResource = 0;
    int probabilityRareResourceCount = 0;
    int probabilityScarceResource = 0;
    int probabilityScarceResourceCount = 0;
    int absolutelyRareResource = 0;
    int absolutelyScarceResource = 0;
    int ProbabilityTankCard = 0;
    int ProbabilityTankCardCount = 0;
    int AbsolutelyTankCard = 0;

    XML_FIELDS(C_ChestContent, probabilityRareResource, probabilityRareResourceCount, probabilityScarceResource,
               probabilityScarceResourceCount, absolutelyRareResource, absolutelyScarceResource, ProbabilityTankCard,
               ProbabilityTankCardCount, AbsolutelyTankCard, arena, fromMetal, toMetal, resCount, GemRequire)
};

// A kind of chest, with its content in every arena.
struct C_ArenaChest {
    ChestType chestType = ChestType::NONE;
    std::vector<C_ChestContent> contents;
    float OpenTime = 0;  // hours to unlock in a chest slot

    XML_FIELDS(C_ArenaChest, contents, OpenTime, chestType)
};

// One tier of an achievement.
struct C_MainQuestDetails {
    std::string Id;
    std::string Type;
    bool HasMedal = false;
    int Reward_Gem = 0;
    int Reward_Metal = 0;
    std::int64_t GoalValue = 0;
    int Goal_MetalColector = 0;
    int Goal_AmmoShop = 0;
    int Goal_TankShop = 0;
    int Order = 0;

    XML_FIELDS(C_MainQuestDetails, Goal_MetalColector, Goal_AmmoShop, Goal_TankShop, Id, Type, HasMedal, Reward_Gem,
               Reward_Metal, GoalValue, Order)
};

// An asset bundle that the server offers for download.
struct DownloadableAsset {
    std::string Url;
    std::string AssetName;
    std::uint32_t Crc = 0;
    std::string SkinRootObject;  // empty when the model's root is named after the bundle
};
