#pragma once

#include <string>

// The gift hidden in a battlefield object.
struct BattleObjectGift {
    int ObjectId = 0;  // the object's index in the map file
    std::string giftName;
    float value = 0;
};

// The state of an object that carries a gift, as reported after a shot.
struct BattleObjectStatus {
    int ObjectId = 0;
    float health = 0;
    std::string playerId;  // who destroyed it; empty while it stands

    std::string ToString() const;
};
