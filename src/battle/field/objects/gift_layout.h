#pragma once

#include "battle/field/battle_object_records.h"
#include "engine/scene/object.h"

// The body that shows a gift: "Gem", "Health", "Rage", "Damage1.5x", "Damage2x" or "Damage3x". Empty for any other.
Template GiftTemplate(const BattleObjectGift& gift);
