/*
 * Writes one kind of chest into a dialog: name, description, picture and odds, which arrive as
 * finished texts.
 */
#include "shop/chests/chest_summary.h"

#include "engine/render/image.h"
#include "engine/text/label.h"
#include "shop/chests/chest_rules.h"
#include "ui/dialogs/dialog.h"
#include "ui/pictures.h"
#include "ui/text/message_manager.h"

void ChestSummary::Show(Dialog& dialog, ChestType kind, const ChestOdds& odds) const {
    // Names and descriptions are looked up from 0 while kinds start at 1, so kind 3 reads entry 2.
    // `NONE` has no entry, and callers must not pass it.
    const int index = static_cast<int>(kind) - 1;
    dialog.Caption->text = MessaageManager::GetChestName(index);
    dialog.Text->text = MessaageManager::GetChestDescription(index);
    chest->sprite = ChestPicture(kind);
    txtMetal->text = odds.metal;
    txtResourceCount->text = odds.cards;
    txtResType1->text = odds.common;
    txtResType2->text = odds.rare;
    txtResType3->text = odds.scarce;
    if (txtResTank) txtResTank->text = odds.tank;
}
