/*
 * Fills the preview from `ChestData`, or leaves it as built without a chest.
 */
#include "shop/chests/dialog_chest_preview.h"

#include "shop/chests/chest_rules.h"

void DialogChestPreview::Launch() {
    if (ChestData.chestType != ChestType::NONE) summary.Show(*this, ChestData.chestType, OddsOf(ChestData));
}
