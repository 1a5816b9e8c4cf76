#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/message_family.h"

enum class GameStatus;
struct BattleObjectGift;
struct BattleObjectStatus;
struct C_GameResult;
struct C_PlayerAmmo;
struct C_PlayerHealth;
struct C_PlayerState;
struct C_Position;
struct C_Target;
struct RecoveredAmmo;
struct Vec2;

// Everything a battle says to the server and hears from it, in the order of a battle.
class BattleMessages : public virtual MessageFamily {
public:
    // Finding an opponent. Empty deck slots (-1) are left out.
    bool JoinBattle(std::uint8_t count, const std::vector<int>& deck);
    bool LeftSearch();
    bool ReadyForBattle();

    // Game id, participants, background id, map id, the bot's ammo (none against a player), the objects' gifts.
    Callback<const std::string&, const std::vector<C_PlayerState>&, int, int,
             const std::optional<std::vector<C_PlayerAmmo>>&, const std::vector<BattleObjectGift>&>
        joinBattleComplete;
    Callback<> joinBattleError;
    Callback<> increaseReqNumber;
    Callback<int> leftSearchComplete;  // 1 once the search has been left
    Callback<> startBattle;

    // Moving.
    bool SendTankPositionToServer(float x);
    bool TimeUpMove(float x, float y, float rotation);
    bool FuelDone(float x, float y, float rotation);
    bool RequestTargetMode();

    Callback<const std::string&, float> getTankPositionFromServer;  // player id, x
    Callback<const std::vector<C_Position>&> getLastPosition;
    Callback<> requestTargetModeComplete;

    // Aiming.
    bool SendTankTargetToServer(float angle);
    bool TimeUpTarget(float power, float angle, bool fired, int bulletId, bool isSpecial);
    bool TargetDone(float power, float angle, bool fired, int bulletId, bool isSpecial);
    bool RequestFireMode();

    Callback<const std::string&, float> getTankTargetFromServer;  // player id, angle
    Callback<const std::vector<C_Target>&> getLastTarget;
    Callback<> requestFireModeComplete;

    // The shot and what it did. Of the ground line only the heights are sent.
    bool SendDistroyBattleObject(int objectId, std::string_view playerId);
    bool HealthDone(float health, int wasteHealth, const std::vector<BattleObjectStatus>& objects);
    bool RequestNextTurn(const std::vector<Vec2>& map, int mapSize);

    Callback<int, const std::string&> destroyBattleObject;  // object id, player id
    // The last is the number of turns in a row that this player has not fired.
    Callback<const std::vector<C_PlayerHealth>&, const std::vector<BattleObjectStatus>&,
             const std::vector<RecoveredAmmo>&, int>
        getLastHealth;
    Callback<std::uint8_t, const std::vector<float>&> requestNextTurnComplete;  // turn, ground heights

    // The end.
    void RequestGameResult();
    void LeftBattle();

    Callback<GameStatus> GameMode;  // End, or Loading for any other mode
    Callback<const C_GameResult&, const std::vector<RecoveredAmmo>&> getGameResultComplete;

    // Against a bot. A ping asks for the target phase (0) or the shot phase (1), or whether the battle lives (3).
    bool SendAIPing(int question, bool isFirstTutorialStep);
    bool AIRequestNextTurn(int turnNumber);
    bool AIHealthDone(int playerHealth, int botHealth, const std::vector<BattleObjectStatus>& objects);
    void LeftBattle(int playerHealth, int botHealth);

    Callback<int, bool> getAIPong;  // the question, and whether the server still holds the battle
    Callback<> AIRequestNextTurnComplete;

    // Chat.
    bool SendBattleMSG(int msgId);

    Callback<const std::string&, int> getSendBattleMSG;  // player id, phrase

protected:
    void RegisterBattleEvents();
};
