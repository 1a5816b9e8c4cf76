#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/util/safe_int.h"

// The phases of a battle. Move, Target and Shot repeat once a turn.
enum class GameStatus { Loading, Starting, Move, Target, Shot, End, ShowResult };

// One participant of a battle: the tank to build and the profile to show.
struct C_PlayerState {
    std::string DisplayName;
    int Damage = 0;  // the tank's damage bonus
    int Fuel = 0;
    SafeInt PTFuel;  // fuel added each turn
    SafeInt Degree;  // the steepest slope the tank climbs
    SafeInt Speed;
    int Health = 0;
    int TankId = 0;
    int TankLevel = 0;
    int Team = 0;  // 1 starts on the left, 2 on the right
    std::string Id;
    int Avatar = 0;  // counts from 1
    int Trophy = 0;
    bool IsAI = false;      // a bot that this device plays
    int PositionIndex = 0;  // which of its side's start positions it takes
    int AmmoShopLevel = 0;
    std::string DisplayId;
    std::string ClanName;
    int ClanFlag = 0;
    int WinnerSerise = 0;  // the current winning streak
    int WinnerSeriseMax = 0;
    int WinsCount = 0;
    int MaxTrophy = 0;
    int GoldMedal = 0;
    int SilverMedal = 0;
    int BronzeMedal = 0;
    int ExpLevel = 0;
    int Arena = 0;
    std::vector<std::string> achivementMedals;
    std::string TankSkin;  // empty for the default look
};

// Where a tank stands at the end of the move phase.
struct C_Position {
    std::string Id;
    float X = 0;
    float Y = 0;
    float Rotation = 0;
};

// A tank's aim at the end of the target phase.
struct C_Target {
    int AmmoLevel = 1;
    std::string Id;
    float Power = 0;
    float Angle = 0;
    bool Fired = false;
    std::int16_t BulletId = 0;
};

// A player's health and rage after a shot.
struct C_PlayerHealth {
    std::string Id;
    float Health = 0;
    int Rage = 0;

    std::string ToString() const;
};

// How much of a player's health was left at the end, from 0 to 100.
struct ResultHealthPercent {
    std::string playerId;
    float healthPercent = 0;
};

// How a battle ended for this player, and what it earned.
struct C_GameResult {
    std::string gameId;
    int WinnerTeam = 0;  // 0 for a draw
    int Cup = 0;         // stars, 0 to 3
    ::ChestType ChestType = ::ChestType::NONE;
    int Trophy = 0;  // the change: negative after a loss
    bool VideoRequire = false;
    int MetalReward = 0;
    std::optional<std::vector<ResultHealthPercent>> HealthPercents;
};

// A card given back to a player whose hand ran empty, and the health it costs.
struct RecoveredAmmo {
    std::string playerId;
    int ammoId = -1;  // -1: no card
    int percentDecHealth = 0;

    std::string ToString() const;
};
