/*
 * Tells what a shell has touched from the lower-cased name of the collider's object, and finds
 * tanks from a collider or from the field's list. The list may hold empty entries, which the
 * searches skip, and the pointers handed out are not the caller's to delete.
 */
#include "battle/shot/contacts.h"

#include "battle/field/tank/tank_controller.h"
#include "battle/field/terrain/terrain_manager.h"
#include "engine/core/strings.h"

bool IsTerrain(const Collider& other) {
    return Lower(other.object().name) == "terrain";
}

bool IsTank(const Collider& other) {
    const std::string name = Lower(other.object().name);
    // "Player" has to be the whole name, while "tank" may stand anywhere in it.
    return name == "player" || Contains(name, "tank");
}

bool IsShield(const Collider& other) {
    return Contains(Lower(other.object().name), "shield");
}

bool CountsAsHit(const Collider& other) {
    return IsTerrain(other) || IsTank(other) || IsShield(other);
}

TankController* TankOf(const Collider& other) {
    return IsTank(other) ? other.object().GetInParents<TankController>() : nullptr;
}

bool IsOpponentOf(const std::string& playerId, const Collider& other) {
    const TankController* tank = TankOf(other);
    return tank && tank->ID != playerId;
}

TankController* TankOfPlayer(const std::string& playerId) {
    for (const auto& tank : TerrainManager::tanks) {
        if (tank && tank->ID == playerId) return tank.get();
    }
    return nullptr;
}

TankController* NearestEnemy(int team, Vec2 from) {
    TankController* nearest = nullptr;
    for (const auto& tank : TerrainManager::tanks) {
        if (!tank || tank->Team == team) continue;
        // The strict comparison keeps the earlier tank in the list when two are equally near.
        if (!nearest || Distance(from, tank->Position()) < Distance(from, nearest->Position())) nearest = tank.get();
    }
    return nearest;
}
