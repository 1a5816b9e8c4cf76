/*
 * Puts an object's id, health and destroyer into one line.
 */
#include "battle/field/battle_object_records.h"

#include <fmt/format.h>

std::string BattleObjectStatus::ToString() const {
    return fmt::format("Id {} health {} pid {}", ObjectId, health, playerId);
}
