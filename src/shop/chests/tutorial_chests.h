#pragma once

#include "shop/chests/chest_records.h"

// A chest that the tutorial puts in the first slot. The game unlocks and opens it by itself.
struct TutorialChest {
    static constexpr Duration kUnlockTime = std::chrono::seconds(5);

    int step;
    int tapSubStep;  // where the finger first points at it
    ChestType model;
    C_ChestDetail reward;

    int StartSubStep() const { return tapSubStep + 1; }
    int WaitSubStep() const { return tapSubStep + 2; }
    int OpenSubStep() const { return tapSubStep + 3; }
};

// Null in every step that has no chest.
const TutorialChest* CurrentTutorialChest();
