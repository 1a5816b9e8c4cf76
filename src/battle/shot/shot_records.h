#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

enum class LockType;

// Whose shot it is. A shell hands this on to its parts and its blasts.
struct ShotOrigin {
    int team = 0;
    std::string playerId;
    float rageMultiplier = 0;  // the share of wasted damage that becomes rage
    bool penetrate = false;    // it ignores shields
};

// What a blast leaves on the unshielded tanks that it reaches.
struct StatusItem {
    LockType type{};
    int turns = 0;
    int damage = 0;  // each turn
};

// A crater that is still to be dug.
struct expData {
    Vec2 pos;
    int takhrib = 0;  // its radius; below 0 it is a mound
};

// An entry of an ammo's damage list. One that the server's row lacks is 0.
int DamageEntry(const std::vector<int>& damages, int index);

// Keeps the Shot phase open for as long as it lives, as one more in `Shellik::BulletCount`.
class ShotHold {
public:
    ShotHold();
    ShotHold(const ShotHold&) = delete;
    ShotHold& operator=(const ShotHold&) = delete;
    ~ShotHold();
};
