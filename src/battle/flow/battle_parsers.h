#pragma once

#include <vector>

#include "battle/field/battle_object_records.h"
#include "battle/flow/battle_records.h"

class Json;

// Readers of the battle's records. Each throws when a required key is missing or a value has the wrong form.
C_PlayerState ConvertJsonToC_PlayerState(const Json& json);
C_Position ConvertJsonToC_Position(const Json& json);
C_Target ConvertJsonToC_Target(const Json& json);
C_PlayerHealth ConvertJsonToC_PlayerHealth(const Json& json);
C_GameResult ConvertJsonToC_GameResult(const Json& json);
RecoveredAmmo ConvertJsonToRecoveredAmmo(const Json& json);

// These take the whole answer, in which the objects are optional.
std::vector<BattleObjectGift> ParseObjectGifts(const Json& joinAnswer);
std::vector<BattleObjectStatus> ParseObjectStatuses(const Json& healthAnswer);
