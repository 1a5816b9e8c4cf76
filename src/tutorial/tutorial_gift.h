#pragma once

#include <vector>

#include "core/util/xml_fields.h"
#include "shop/chests/chest_records.h"

// What the player is given for completing one step of the tutorial.
struct TutorialGift {
    int StepId = 0;
    int Gem = 0;
    int Metal = 0;
    std::vector<C_ChestAmmo> Ammo;
    std::vector<ChestTankCard> Tank;

    XML_FIELDS(TutorialGift, StepId, Gem, Metal, Ammo, Tank)
};
