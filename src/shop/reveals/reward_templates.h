#pragma once

#include "core/enums.h"
#include "engine/scene/object.h"

// One card template for each kind of reward. Each builds a `ChestItemController`.
struct RewardTemplates {
    Template metal;
    Template gem;
    Template lightAmmo;
    Template mediumAmmo;
    Template heavyAmmo;
    Template tank;
    Template avatar;

    // Null for a kind that has no card, and for an ammo that is unknown or outside the three weight classes.
    const Template* For(ShopStuffType kind, int id) const;
    const Template* ForAmmo(int ammoId) const;
};
