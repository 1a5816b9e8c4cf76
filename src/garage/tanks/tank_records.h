#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/safe_int.h"
#include "core/util/xml_fields.h"

// One row of the tank catalogue: one tank at one level. The upgrade to a level is priced by that level's row.
struct C_TankInfo {
    int Id = 1;
    int Level = 1;
    int LevelRequire = 1;  // an XP level; on the first row, the one that unlocks the tank
    int MaxHealth = 500;
    int Damage = 300;  // added to each shot
    int Fuel = 300;
    SafeInt ETFuel = 250;  // fuel added each turn
    SafeInt Degree = 75;   // the steepest slope it climbs
    SafeInt Speed = 750;
    int MetalRequire = 0;
    SafeInt DeckCount = 5;
    int EarnXP = 0;
    int Payload = 100;        // the ammo weight its deck may carry
    int ResourceRequire = 0;  // tank cards
    int BattleHandSize = 3;
    TankType tankType = TankType::Attacker;

    XML_FIELDS(C_TankInfo, Id, Level, LevelRequire, MaxHealth, Damage, Fuel, ETFuel, Degree, Speed, MetalRequire,
               DeckCount, EarnXP, Payload, ResourceRequire, BattleHandSize, tankType)
};

// A tank that the player owns.
struct C_PlayerTank {
    int TankId = 1;
    int Level = 1;
    int UpdateResource = 0;                // cards collected toward the next level
    std::optional<std::vector<int>> Deck;  // ammo ids; none until the server keeps a deck for this tank
    std::optional<std::vector<std::string>> skins;
    std::string selectedSkin;  // empty for the plain tank
};

// What the garage remembers of a tank that can be bought.
struct TankInfo {
    int TankId = 0;
    int GemReq = 0;
    int MetalReq = 0;
    int LevelReq = 0;
    int EarnXP = 0;
};

// The server's answer to a tank upgrade. Metal, gems and cards are the new totals.
struct TankUpdateResult {
    int status = 0;
    int tankId = 0;
    int tankLevel = 0;
    float metal = 0;
    int gem = 0;
    int updateResource = 0;
};

// A building's level-up offer, as the older home-base messages describe it.
struct C_LevelupInfo {
    int LMinValue = 0;
    int LMaxValue = 0;
    int MetalRequire = 0;
    int GemRequire = 0;
    bool IsMaxLevel = false;
    int CollectorMax = 1;
    int CollectorValue = 0;
};
