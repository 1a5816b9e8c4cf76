/*
 * Formats two records as single lines of text, such as "p1 H:72.5 Rgae:3".
 */
#include "battle/flow/battle_records.h"

#include <fmt/format.h>

std::string C_PlayerHealth::ToString() const {
    return fmt::format("{} H:{} Rgae:{}", Id, Health, Rage);
}

std::string RecoveredAmmo::ToString() const {
    return fmt::format("{} ammo:{} %:{}", playerId, ammoId, percentDecHealth);
}
