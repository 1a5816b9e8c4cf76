/*
 * Reads damage lists with a logged 0 for a missing entry, and ties the count of open shots to
 * object lifetime.
 */
#include "battle/shot/shot_records.h"

#include "battle/shot/projectile.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"

int DamageEntry(const std::vector<int>& damages, int index) {
    if (const int* entry = ElementAt(damages, index)) return *entry;
    Log::Warning("An ammo's damage list has no entry {}", index);
    return 0;
}

ShotHold::ShotHold() {
    ++Shellik::BulletCount;
}

ShotHold::~ShotHold() {
    --Shellik::BulletCount;
}
