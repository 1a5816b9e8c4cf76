#pragma once

#include "core/protocol/message_family.h"

// Collecting the metal that a building has produced. The metal collector is number 1, the iron mill number 2.
class HomeBaseMessages : public virtual MessageFamily {
public:
    void RequestMetalCollect(int collectorNumber);

    Callback<int, int> requestMetalCollectComplete;  // the building's number, the player's new metal total

protected:
    void RegisterHomeBaseEvents();
};
